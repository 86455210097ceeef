#pragma once

#include "engine/platform/IClock.h"

namespace engine {

// A clock that shows what it is told, for tests.
class FixedClock : public IClock {
  public:
    explicit FixedClock(DateTime now = {}) : now_(now) {}
    DateTime UtcNow() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

  private:
    DateTime now_;
};

}  // namespace engine
