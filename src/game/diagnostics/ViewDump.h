#pragma once

#include "engine/data/Json.h"

namespace engine {
class Scene;
}

namespace game {

// Adds `view` to a state dump: where things are on the screen, as rectangles [x, y, width,
// height] and points [x, y] in pixels from the lower-left corner. `board` is the box around the
// level's floor as drawn (null with no level or camera), `hud` the play page's elements while it
// is shown (`path`, `rect`), `touchStart` where the pulling finger went down and `knob` the
// centre of the pull's knob (both null when no pull is shown).
void AddViewDump(engine::Json& dump, const engine::Scene& scene);

}  // namespace game
