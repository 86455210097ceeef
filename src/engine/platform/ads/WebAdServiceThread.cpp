// The browser's side of the ad services' thread: a page without cross-origin isolation has no
// threads, so the tasks run on the game's own thread, from the frame loop, when the game settles
// the services (every frame). Due tasks run in the same order as on the thread.
#include "engine/platform/ads/AdServiceThread.h"

namespace engine {

// A page has one process: the tasks never run in a copy of it.
AdServiceThread::AdServiceThread() : process_(0) {}

AdServiceThread::~AdServiceThread() {
    Stop();
}

AdServiceThread::Clock::time_point AdServiceThread::PostAt(Clock::time_point due,
                                                           std::function<void()> task) {
    if (stopping_)
        return due;
    tasks_.emplace(due, std::move(task));  // multimap keeps equal keys in insertion order
    ++pending_;
    return due;
}

void AdServiceThread::Settle() {
    if (running_)  // a task that settles: the tasks after it run when it is done
        return;
    while (!stopping_ && !tasks_.empty() && tasks_.begin()->first <= Clock::now()) {
        auto next = tasks_.begin();
        std::function<void()> task = std::move(next->second);
        tasks_.erase(next);
        running_ = true;
        task();
        running_ = false;
        --pending_;
    }
}

void AdServiceThread::Stop() {
    stopping_ = true;
    pending_ -= tasks_.size();
    tasks_.clear();
}

void AdServiceThread::Run() {}

}  // namespace engine
