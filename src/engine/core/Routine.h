#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class Component;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds };

// Shared by a routine and every routine it awaits: the scheduler resumes `leaf`, the innermost
// routine that is suspended, when `wait` is satisfied.
struct RoutineTask {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;      // for the timed waits, the clock value to reach
    int suspendedFrame = 0;  // frame in which the wait began
    long suspendedPass = 0;  // scheduler pass in which the wait began
    bool running = false;
    bool done = false;
    bool stopped = false;
};

// A routine that waits and resumes across frames: a C++20 coroutine returning Routine.
// Start it with Component::StartCoroutine; inside, co_await NextFrame{}, EndOfFrame{},
// WaitForSeconds{t}, WaitForSecondsRealtime{t} or another Routine (which runs to its end first).
class Routine {
  public:
    struct promise_type {
        std::shared_ptr<RoutineTask> task;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // game logic throws nothing
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Awaiting a routine runs it (inside the awaiting one) until it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

    // Hands the coroutine frame to the scheduler.
    Handle Take() noexcept { return std::exchange(handle_, {}); }
    void Reset() noexcept;

  private:
    Handle handle_;
};

namespace detail {
long CurrentPass();
void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, WaitKind kind, double seconds);
}  // namespace detail

template <WaitKind K>
struct BasicWait {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        detail::Suspend(*h.promise().task, h, K, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next frame's Update.
struct NextFrame : BasicWait<WaitKind::NextFrame> {};
// Resumes at the end of this frame, after drawing.
struct EndOfFrame : BasicWait<WaitKind::EndOfFrame> {};
// Resumes in the first frame at least this much game (scaled) time later.
struct WaitForSeconds : BasicWait<WaitKind::GameSeconds> {
    explicit WaitForSeconds(double s) { seconds = s; }
};
// Resumes in the first frame at least this much real (unscaled) time later.
struct WaitForSecondsRealtime : BasicWait<WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(double s) { seconds = s; }
};

}  // namespace engine
