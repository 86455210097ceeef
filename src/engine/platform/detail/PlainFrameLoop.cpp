/*
 * Runs frames back to back until one returns false, then hands back the result of `end`.
 */
#include "engine/platform/detail/PlainFrameLoop.h"

#include <chrono>

namespace engine {

int RunPlainFrameLoop(const std::function<bool(float)>& frame, const std::function<int()>& end,
                      bool wallClock) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = wallClock ? Clock::now() : Clock::time_point();
    for (;;) {
        // Stays 0 for each frame when `wallClock` is false.
        float real = 0.0f;
        if (wallClock) {
            Clock::time_point now = Clock::now();
            real = std::chrono::duration<float>(now - last).count();
            // Reusing the same reading leaves no time uncounted between frames.
            last = now;
        }
        if (!frame(real))
            break;
    }
    return end();
}

}  // namespace engine
