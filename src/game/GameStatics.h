#pragma once

namespace game {

// Puts every game-wide static value back to how a fresh run starts: a new run of the game,
// and every test, begins from here.
void ResetGameState();

}  // namespace game
