#pragma once

#include "engine/data/Json.h"

namespace engine {
class Scene;
}

namespace game {

// Adds the switches of the scene to a state dump: `keys` (name, taken), `triggerButtons`
// (name, on, colour), `blowers` (name, on, windLength) and `polars` (name, live, lines as
// point pairs), each in scene order.
void AddSwitchesDump(engine::Json& dump, const engine::Scene& scene);

}  // namespace game
