#include "app/FrameCap.h"

namespace app {

namespace {

constexpr int FALLBACK_HZ = 60;
// A twentieth over the display's rate: vsync's own wait comes first whenever it works.
constexpr double HEADROOM = 1.05;

}  // namespace

FrameCap::FrameCap(int refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          1.0 / ((refreshHz > 0 ? refreshHz : FALLBACK_HZ) * HEADROOM)))) {}

FrameCap::Clock::duration FrameCap::Wait(Clock::time_point now) {
    if (!next_ || now >= *next_) {
        next_ = now + period_;
        return Clock::duration::zero();
    }
    Clock::duration wait = *next_ - now;
    *next_ += period_;
    return wait;
}

}  // namespace app
