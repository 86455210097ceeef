#pragma once

#include "engine/platform/IClock.h"

namespace engine {

// The headless clock: a fixed start plus the frame loop's real (unscaled) time, so a headless
// run sees time pass exactly as its frames say, the same on every run.
class FrameClock : public IClock {
  public:
    explicit FrameClock(DateTime start) : start_(start) {}
    DateTime UtcNow() const override;
    bool TellsRealTime() const override { return false; }

  private:
    DateTime start_;
};

}  // namespace engine
