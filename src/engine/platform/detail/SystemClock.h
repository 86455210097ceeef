#pragma once

#include "engine/platform/IClock.h"

namespace engine {

// The machine's clock.
class SystemClock : public IClock {
  public:
    DateTime UtcNow() const override;
};

}  // namespace engine
