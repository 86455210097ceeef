#pragma once

#include <functional>

namespace engine {

// The frames one after another on the calling thread, as RunFrameLoop describes: the desktop's
// loop, and the command-line web build's.
int RunPlainFrameLoop(const std::function<bool(float)>& frame, const std::function<int()>& end,
                      bool wallClock);

}  // namespace engine
