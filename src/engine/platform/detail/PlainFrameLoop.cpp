#include "engine/platform/detail/PlainFrameLoop.h"

#include <chrono>

namespace engine {

int RunPlainFrameLoop(const std::function<bool(float)>& frame, const std::function<int()>& end) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    for (;;) {
        Clock::time_point now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!frame(real))
            break;
    }
    return end();
}

}  // namespace engine
