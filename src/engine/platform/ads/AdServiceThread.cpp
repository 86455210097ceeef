/*
 * Keeps posted tasks in a map sorted by due time and runs them one by one, with the mutex released
 * during each call. The worker sleeps until the first task is due or a notification wakes it, and
 * signals after each task so that Settle rechecks. In a forked copy, Settle drains the due tasks
 * itself.
 */
#include "engine/platform/ads/AdServiceThread.h"

#include <unistd.h>

namespace engine {

AdServiceThread::AdServiceThread() : process_(getpid()), worker_([this] { Run(); }) {}

AdServiceThread::~AdServiceThread() {
    Stop();
}

AdServiceThread::Clock::time_point AdServiceThread::PostAt(Clock::time_point due,
                                                           std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return due;
        // multimap keeps equal keys in insertion order.
        tasks_.emplace(due, std::move(task));
        ++pending_;
    }
    // In a copy made by fork the worker's wait was copied too: the condition is left untouched.
    if (InWorkerProcess())
        changed_.notify_all();
    return due;
}

void AdServiceThread::Settle() {
    // On the worker, waiting would block on the very task that is calling.
    if (IsCurrent() || pending_.load(std::memory_order_acquire) == 0)
        return;
    if (!InWorkerProcess()) {
        RunDueTasks();
        return;
    }
    std::unique_lock lock(mutex_);
    // running_ is tested too, because a task leaves the map before it runs.
    changed_.wait(lock, [&] {
        return stopping_ || (!running_ && (tasks_.empty() || tasks_.begin()->first > Clock::now()));
    });
}

void AdServiceThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Counts off only the waiting tasks; one still running subtracts itself in RunFirstTask.
        pending_ -= tasks_.size();
        tasks_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable() && !IsCurrent())
        worker_.join();
}

bool AdServiceThread::InWorkerProcess() const {
    return getpid() == process_;
}

void AdServiceThread::RunFirstTask(std::unique_lock<std::mutex>& lock) {
    // Taken out of the map before unlocking, since the task may itself post or stop.
    std::function<void()> task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    running_ = true;
    lock.unlock();
    task();
    lock.lock();
    running_ = false;
    --pending_;
}

void AdServiceThread::RunDueTasks() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && !tasks_.empty() && tasks_.begin()->first <= Clock::now())
        RunFirstTask(lock);
}

void AdServiceThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            changed_.wait(lock);
            continue;
        }
        auto next = tasks_.begin();
        if (next->first > Clock::now()) {
            // A copy: waiting lets Stop clear the tasks, and with them the time in the node.
            const Clock::time_point due = next->first;
            changed_.wait_until(lock, due);
            // Starts over, as an earlier task may have been posted or Stop may have emptied the
            // map.
            continue;
        }
        RunFirstTask(lock);
        changed_.notify_all();
    }
}

}  // namespace engine
