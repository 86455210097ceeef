#pragma once

#include "engine/data/Json.h"

namespace game {

// The dump's view of the feedback layer and the player's choices: `music` (track, volume,
// fading), `settings` (every switch), `palette` (the chapter whose look is shown) and
// `vibrations` (each that reached the vibrator, with its length in milliseconds).
void AddFeedbackState(engine::Json& dump);

}  // namespace game
