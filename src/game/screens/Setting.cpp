/*
 * Maps each Setting value to the matching getter of the settings manager, reading it afresh on
 * every call so that callers hold no copy that could go stale.
 */
#include "game/screens/Setting.h"

#include "game/progress/SettingsManager.h"

namespace gui {

bool IsOn(Setting setting) {
    const controller::SettingsManager* settings = controller::SettingsManager::Instance();
    if (!settings)
        return false;
    switch (setting) {
        case Setting::Sound:
            return settings->Sound();
        case Setting::Vibration:
            return settings->Vibration();
        case Setting::ReducedMotion:
            return settings->ReducedMotion();
        case Setting::ShapeCues:
            return settings->ShapeCues();
        case Setting::LeftHanded:
            return settings->LeftHanded();
        case Setting::GhostTrails:
            return settings->GhostTrails();
    }
    // Reached only by a value outside the enumerators above; a new enumerator needs its own case
    // or it reads as off.
    return false;
}

}  // namespace gui
