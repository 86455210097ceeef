#pragma once

#include <string>

namespace engine {

// Asks the player in a dialog whether this game takes over a store that another running game
// has open; false when they decline or no dialog can be shown. Each platform shows its own.
bool AskToTakeOver(const std::string& store);

}  // namespace engine
