#pragma once

#include "engine/data/Json.h"

namespace engine {
class Scene;
}

namespace game {

// The dump's view of the economy: `ads` (per ad service: loaded, showing, last outcome),
// `coinsText` (the coin label of the page shown, else the first one), `countdownText` (the
// advertisement button's countdown while it is shown, else null) and `skins` (owned, chosen,
// and worn by the carrom in play).
void AddShopDump(engine::Json& dump, const engine::Scene& scene);

}  // namespace game
