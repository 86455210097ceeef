#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

// Actions handed from the ad services' threads to the main thread: any thread appends, the main
// thread runs the oldest entry, at most one per UpdateQueue call. ActionQueue<> holds
// argument-less actions, ActionQueue<T> and ActionQueue<T1, T2> actions with their arguments.
template <class... Args>
class ActionQueue {
  public:
    using Action = std::function<void(Args...)>;

    void AddEntry(Action action, Args... args) {
        std::lock_guard lock(mutex_);
        entries_.push_back({std::move(action), std::tuple<Args...>(std::move(args)...)});
        size_.store(entries_.size(), std::memory_order_release);
    }

    // The entry leaves the queue before it runs, outside the lock, so an action may queue
    // another one (it runs on a later call) without deadlock.
    void UpdateQueue() {
        // Asked every frame and nearly always empty: an empty queue is told without the lock.
        if (size_.load(std::memory_order_acquire) == 0)
            return;
        std::optional<Entry> oldest;
        {
            std::lock_guard lock(mutex_);
            if (entries_.empty())
                return;
            oldest.emplace(std::move(entries_.front()));
            entries_.pop_front();
            size_.store(entries_.size(), std::memory_order_release);
        }
        if (oldest->action)
            std::apply(oldest->action, std::move(oldest->args));
    }

    std::size_t Count() const { return size_.load(std::memory_order_acquire); }

  private:
    struct Entry {
        Action action;
        std::tuple<Args...> args;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
    std::atomic<std::size_t> size_ = 0;  // entries_.size(), written under the lock
};
