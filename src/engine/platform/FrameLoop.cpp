/*
 * Runs the frames in a plain loop and leaves any waiting between them to the game.
 */
#include "engine/platform/FrameLoop.h"

#include "engine/platform/detail/PlainFrameLoop.h"

namespace engine {

int RunFrameLoop(std::function<bool(float)> frame, std::function<int()> end, bool wallClock) {
    return RunPlainFrameLoop(frame, end, wallClock);
}

bool FramesPacedByHost() {
    return false;
}

}  // namespace engine
