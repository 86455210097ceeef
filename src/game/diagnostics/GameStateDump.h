#pragma once

#include "engine/data/Json.h"

namespace engine {
class Scene;
}

namespace game {

// The game's state as one JSON object, for headless runs: the frame, the attempt's outcome and
// counters, the pages shown, every piece, the camera, the sounds and effects asked for, and
// every log line. The same run gives the same dump, byte for byte.
engine::Json GameStateDump(engine::Scene& scene);

}  // namespace game
