#pragma once

#include <string>

namespace engine {

struct PlatformSetup {
    bool headless = false;
    std::string preferencesFile;  // empty: the default place (headless: kept in memory)
};

// Chooses the backends of the preference store, the clock and the vibrator. A real run uses
// the preference file in the user's data folder, the system clock and controller rumble. A
// headless run keeps preferences in memory unless a file is named, reads a clock that starts
// at 2025-01-01 and follows the frames, and records vibrations. When the preference file cannot
// be used the error is logged and Preferences::Usable() is false: the game must not start.
void StartPlatformServices(const PlatformSetup& setup);

}  // namespace engine
