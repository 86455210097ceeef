#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace gui {

// The interface's timed animation: each frame adds its time step (real time when `unscaled`)
// to the elapsed time, writes the values for elapsed / duration clamped to 0..1 and waits a
// frame, until the elapsed time has reached the duration. The first step runs at once, so the
// last one always writes the end values. With `elapsed`, the loop starts from its value and
// leaves the final one there (a following loop may carry the overshoot on).
engine::Routine TimedLoop(float duration, bool unscaled, std::function<void(float)> write,
                          float* elapsed = nullptr);

}  // namespace gui
