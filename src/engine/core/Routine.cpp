/*
 * Records what a suspended routine waits for and passes control on when one ends.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

namespace detail {

long currentPass = 0;

long CurrentPass() {
    return currentPass;
}

void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    task.leaf = leaf;
    task.wait = kind;
    // Frame and pass are kept so that a wait cannot end in the pass it began in.
    task.suspendedFrame = Time::frameCount;
    task.suspendedPass = currentPass;
    if (kind == WaitKind::GameSeconds)
        task.until = Time::time + seconds;
    if (kind == WaitKind::RealSeconds)
        task.until = Time::unscaledTime + seconds;
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // An awaited routine resumes its parent directly.
    if (h.promise().continuation)
        return h.promise().continuation;
    // The root only marks the task done; its frame stays suspended until the scheduler destroys
    // it.
    if (h.promise().task)
        h.promise().task->done = true;
    return std::noop_coroutine();
}

void Routine::Reset() noexcept {
    if (handle_)
        handle_.destroy();
    handle_ = {};
}

}  // namespace engine
