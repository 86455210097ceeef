#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// Where the current UTC time comes from.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

}  // namespace engine
