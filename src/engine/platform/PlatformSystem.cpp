#include "engine/platform/PlatformSystem.h"

#include "engine/core/Time.h"
#include "engine/platform/Vibrator.h"

namespace engine {

void PlatformSystem::BeginFrame(Scene& /*scene*/) {
    Vibrator::Current().Update(Time::unscaledTime);
}

}  // namespace engine
