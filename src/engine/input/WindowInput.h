#pragma once

#include <memory>

#include "engine/input/IInputSource.h"

namespace engine {

// The open window's event pump: touches, the mouse as a finger (with the desktop two-finger
// emulation), keys, resizes, focus changes and the quit request.
std::unique_ptr<IInputSource> CreateWindowInputSource();

}  // namespace engine
