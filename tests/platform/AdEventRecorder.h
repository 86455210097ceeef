#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Collects what ad services report, from whichever thread, with the thread it came on.
class AdEventRecorder {
  public:
    void Add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    // Waits (a few seconds at most) until `count` events have come.
    bool WaitFor(std::size_t count) const {
        for (int i = 0; i < 500; ++i) {
            if (events().size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
        threads_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
};
