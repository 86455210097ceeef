#include "engine/platform/FrameLoop.h"

#include "engine/platform/detail/PlainFrameLoop.h"

namespace engine {

int RunFrameLoop(std::function<bool(float)> frame, std::function<int()> end) {
    return RunPlainFrameLoop(frame, end);
}

bool FramesPacedByHost() {
    return false;
}

}  // namespace engine
