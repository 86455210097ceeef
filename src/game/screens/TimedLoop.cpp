/*
 * Drives a callback once per frame from accumulated time, as a coroutine that the screen
 * animations await.
 */
#include "game/screens/TimedLoop.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace gui {

engine::Routine TimedLoop(float duration, bool unscaled, std::function<void(float)> write,
                          float* elapsed) {
    float own = 0.0f;
    float& e = elapsed ? *elapsed : own;
    do {
        e += unscaled ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        // A zero duration cannot be divided by; it writes 1 once and ends after a frame.
        write(duration > 0.0f ? std::clamp(e / duration, 0.0f, 1.0f) : 1.0f);
        co_await engine::NextFrame{};
    } while (e < duration);
}

}  // namespace gui
