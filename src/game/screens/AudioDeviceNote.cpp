/*
 * Rewrites the label every frame from the sound setting and the device state, so a change in
 * either needs no event to show.
 */
#include "game/screens/AudioDeviceNote.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "game/progress/SettingsManager.h"

namespace gui {

void AudioDeviceNote::Awake() {
    text = GetComponent<engine::Text>();
}

void AudioDeviceNote::LateUpdate() {
    engine::Text* label = text.get();
    if (!label)
        return;
    const controller::SettingsManager* settings = controller::SettingsManager::Instance();
    // No settings instance counts as nothing to report.
    bool silent = settings && settings->Sound() && engine::Audio::DeviceMissing();
    label->SetText(silent ? message : std::string());
}

}  // namespace gui
