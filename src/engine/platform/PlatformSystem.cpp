/*
 * Hands the unscaled time to the current vibrator, then starts the ad services' frame; the scene
 * is unused.
 */
#include "engine/platform/PlatformSystem.h"

#include "engine/core/Time.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/ads/AdServices.h"

namespace engine {

void PlatformSystem::BeginFrame(Scene& /*scene*/) {
    Vibrator::Current().Update(Time::unscaledTime);
    AdServices::BeginFrame();
}

}  // namespace engine
