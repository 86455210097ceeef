// The browser's side of the frame loop: its frame callback runs one frame and returns to the
// browser. Run under node (the command-line build), there is no frame callback and the frames
// run in a plain loop, as on the desktop.
#include <emscripten.h>

#include <chrono>
#include <utility>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/detail/PlainFrameLoop.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct Loop {
    std::function<bool(float)> frame;
    std::function<int()> end;
    bool wallClock;
    Clock::time_point last = wallClock ? Clock::now() : Clock::time_point();
};

bool InBrowser() {
    return EM_ASM_INT({ return typeof window == 'object' ? 1 : 0; }) != 0;
}

void OneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    float real = 0.0f;
    if (loop->wallClock) {
        Clock::time_point now = Clock::now();
        real = std::chrono::duration<float>(now - loop->last).count();
        loop->last = now;
    }
    if (loop->frame(real))
        return;
    emscripten_cancel_main_loop();
    const int code = loop->end();
    delete loop;
    emscripten_force_exit(code);
}

}  // namespace

int RunFrameLoop(std::function<bool(float)> frame, std::function<int()> end, bool wallClock) {
    if (!InBrowser())
        return RunPlainFrameLoop(frame, end, wallClock);
    // Owned by the loop from here: this function's stack is unwound as the browser takes over.
    auto* loop = new Loop{std::move(frame), std::move(end), wallClock};
    emscripten_set_main_loop_arg(OneFrame, loop, 0, 1);
    return 0;  // not reached
}

bool FramesPacedByHost() {
    return InBrowser();
}

}  // namespace engine
