#pragma once

namespace game {

// Registers every component type of the game with the component registry, once.
void RegisterGameComponents();

}  // namespace game
