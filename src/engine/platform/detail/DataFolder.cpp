/*
 * Picks the folder for the player's files from the environment, falling back to the current
 * folder; it only builds paths and creates nothing.
 */
#include "engine/platform/detail/DataFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "flickboard";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, or the result would be a relative path.
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "flickboard";
    return std::filesystem::current_path() / "flickboard";
}

std::filesystem::path DefaultPreferencesFile() {
    return UserDataFolder() / "preferences.sqlite";
}

}  // namespace engine
