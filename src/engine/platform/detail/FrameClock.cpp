/*
 * Adds the unscaled frame time to a fixed start.
 */
#include "engine/platform/detail/FrameClock.h"

#include "engine/core/Time.h"

namespace engine {

DateTime FrameClock::UtcNow() const {
    return start_.AddSeconds(Time::unscaledTime);
}

}  // namespace engine
