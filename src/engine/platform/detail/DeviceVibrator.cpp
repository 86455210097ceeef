/*
 * Hands each caller its own new controller-rumble vibrator, owned through the returned pointer.
 */
#include "engine/platform/detail/DeviceVibrator.h"

#include "engine/platform/detail/ControllerRumbleVibrator.h"

namespace engine {

std::unique_ptr<IVibrator> MakeDeviceVibrator() {
    return std::make_unique<ControllerRumbleVibrator>();
}

}  // namespace engine
