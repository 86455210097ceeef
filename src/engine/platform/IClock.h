#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// Where the current UTC time comes from.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // False for a clock that counts from a date of its own (a headless run's): its times mean
    // nothing outside the run, so they must not be kept where a real run reads them.
    virtual bool TellsRealTime() const { return true; }
};

}  // namespace engine
