/*
 * Loads and stores the player's switches through one table that pairs each store key with a member
 * of Switches. Read and Write both walk that table, so the two stay in step. Awake fills the
 * component's copy from the store, and Change updates that copy and writes it back.
 */
#include "game/progress/SettingsManager.h"

#include <utility>

#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/Preferences.h"

namespace controller {

namespace {

// A switch needs a row here to be loaded or saved at all; changing a key string leaves the value
// stored under the old one unread.
constexpr std::pair<const char*, bool SettingsManager::Switches::*> KEYS[] = {
    {"settings_sound", &SettingsManager::Switches::sound},
    {"settings_vibration", &SettingsManager::Switches::vibration},
    {"settings_reduced_motion", &SettingsManager::Switches::reducedMotion},
    {"settings_shape_cues", &SettingsManager::Switches::shapeCues},
    {"settings_left_handed", &SettingsManager::Switches::leftHanded},
    {"settings_ghost_trails", &SettingsManager::Switches::ghostTrails},
};

}  // namespace

SettingsManager::Switches SettingsManager::Read(const engine::IPreferenceStore& store) {
    Switches switches;
    for (const auto& [key, member] : KEYS) {
        // Other kinds keep the default from Switches. Any nonzero number counts as on, so a stored
        // 5 reads as true and is written back as 1.
        if (store.KindOf(key) == engine::PreferenceKind::Int)
            switches.*member = store.GetInt(key) != 0;
    }
    return switches;
}

void SettingsManager::Write(engine::IPreferenceStore& store, const Switches& switches) {
    for (const auto& [key, member] : KEYS)
        store.SetInt(key, switches.*member ? 1 : 0);
}

SettingsManager::Switches SettingsManager::Current(const engine::IPreferenceStore& store) {
    const SettingsManager* live = Instance();
    return live ? live->switches_ : Read(store);
}

void SettingsManager::Awake() {
    if (!_instance)
        _instance = this;
    switches_ = Read(engine::Preferences::Store());
}

void SettingsManager::Change(bool Switches::*which, bool on) {
    switches_.*which = on;
    engine::IPreferenceStore& store = engine::Preferences::Store();
    Write(store, switches_);
    store.Save();
}

}  // namespace controller
