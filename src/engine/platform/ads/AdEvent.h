#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// An event of an ad service: handlers may be added and removed from any thread, and it is
// raised on the service's own thread. Handlers run outside the lock, so one may add or remove
// handlers, or call the service, without deadlock.
template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Remove.
    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Remove(int token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void Raise(Args... args) const {
        std::vector<std::pair<int, Handler>> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const auto& [token, handler] : handlers)
            handler(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace engine
