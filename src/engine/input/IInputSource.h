#pragma once

#include "engine/input/InputFrame.h"

namespace engine {

// Where a frame's raw input comes from: the window's event pump, a script, a replay.
class IInputSource {
  public:
    virtual ~IInputSource() = default;
    virtual InputFrame Poll() = 0;
};

}  // namespace engine
