#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps the player's files: $XDG_DATA_HOME/flickboard, or
// ~/.local/share/flickboard when that is unset (the current folder when neither is known).
std::filesystem::path UserDataFolder();

// The preference store's default file inside the user's data folder.
std::filesystem::path DefaultPreferencesFile();

}  // namespace engine
