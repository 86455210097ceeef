/*
 * Puts the shared clock back to its starting values, the fixed step length and time scale
 * included.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    fixedDeltaTime = DEFAULT_FIXED_DELTA;
    timeScale = 1.0f;
    time = 0.0;
    unscaledTime = 0.0;
    fixedTime = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
