#pragma once

#include <memory>

#include "engine/platform/IClock.h"

namespace engine {

// The clock the game reads, chosen at start-up (the system clock until one is set).
class Clock {
  public:
    static DateTime UtcNow() { return Current().UtcNow(); }
    static IClock& Current();
    static void Set(std::unique_ptr<IClock> clock);
};

}  // namespace engine
