#pragma once

#include <chrono>
#include <optional>

namespace app {

// Keeps a window from drawing more frames than its display can show. Where vsync works,
// presenting already waits for the display and the cap never has to; where the driver ignores
// it (a virtual display, some laptops' drivers), the cap waits instead of keeping a core busy.
// It allows a little more than the display's rate, so that it never delays a frame that vsync
// would have shown on time.
class FrameCap {
  public:
    using Clock = std::chrono::steady_clock;

    // A display that does not say its rate (0) is taken to show 60 frames a second.
    explicit FrameCap(int refreshHz);

    Clock::duration period() const { return period_; }
    // How long to wait, after a frame ended at `now`, before the next may start. Frames keep
    // to a fixed schedule so that waking late from one wait is made up in the next; a frame that
    // ran past its slot starts the schedule anew rather than letting the next ones hurry.
    Clock::duration Wait(Clock::time_point now);

  private:
    Clock::duration period_;
    std::optional<Clock::time_point> next_;  // when the next frame may start
};

}  // namespace app
