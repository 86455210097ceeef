#pragma once

#include <functional>

namespace engine {

// Calls `frame` once per frame, with the seconds of wall time since the previous call (0 for
// the first), until it returns false; then `end`, whose result is the run's exit code. Without
// `wallClock` the clock is not read and `frame` is told 0: frames that keep their own fixed
// step need no time, and a read of the clock is a call out to JavaScript in WebAssembly. The
// desktop runs the frames in a plain loop and returns that code. The browser calls `frame` from
// its per-frame callback, so this returns to it at once, never to the caller: whatever the
// frames need must be owned by the two functions, not by the caller's stack.
int RunFrameLoop(std::function<bool(float)> frame, std::function<int()> end, bool wallClock);

// Whether the platform itself holds frames to the display's rate (the browser's frame
// callback), so that the game must not wait between frames.
bool FramesPacedByHost();

}  // namespace engine
