#pragma once

#include <memory>

#include "engine/platform/IVibrator.h"

namespace engine {

// The vibrator of the device the game runs on: on the desktop a game controller's rumble, in
// the browser its vibration call (phones).
std::unique_ptr<IVibrator> MakeDeviceVibrator();

}  // namespace engine
