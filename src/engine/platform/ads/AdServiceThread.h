#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// The thread an ad service raises its events on: tasks run one at a time, in order of the
// time they are due (in order of posting when due together).
class AdServiceThread {
  public:
    using Clock = std::chrono::steady_clock;

    AdServiceThread();
    ~AdServiceThread();
    AdServiceThread(const AdServiceThread&) = delete;
    AdServiceThread& operator=(const AdServiceThread&) = delete;

    // Runs `task` `delaySeconds` from now; returns when that is.
    Clock::time_point Post(double delaySeconds, std::function<void()> task) {
        const auto delay = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0.0));
        return PostAt(Clock::now() + delay, std::move(task));
    }
    Clock::time_point PostAt(Clock::time_point due, std::function<void()> task);
    // Waits until no task is due: every task due by now has run, and those they posted that
    // were due at once. In a copy of the process made by fork, which has no worker thread, the
    // caller runs the due tasks itself, in the same order.
    void Settle();
    // Drops the tasks not yet run and ends the thread; later posts are dropped.
    void Stop();
    bool IsCurrent() const { return std::this_thread::get_id() == worker_.get_id(); }

  private:
    void Run();
    bool InWorkerProcess() const;
    void RunDueTasks();
    // Runs the first task with `lock` let go meanwhile (held on entry and on return).
    void RunFirstTask(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool running_ = false;  // a task is being run
    // Tasks waiting or running: with none, Settle has nothing to wait for and takes no lock (it
    // is asked every frame). Changed under the mutex.
    std::atomic<std::size_t> pending_ = 0;
    bool stopping_ = false;
    const long process_;  // the process the worker runs in
    std::thread worker_;  // last, so it starts after everything above exists
};

}  // namespace engine
