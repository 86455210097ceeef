/*
 * Passes a tap on to the linked button, with a toggle sound. The button is checked first, so a tap
 * on a non-clickable one is silent.
 */
#include "game/level_objects/TriggerButtonClick.h"

#include "game/audio/AudioManager.h"
#include "game/level_objects/TriggerButton.h"

namespace interaction {

void TriggerButtonClick::ClickAction() {
    TriggerButton* button = triggerButton.get();
    if (!button || !button->canClick)
        return;
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::Toggle);
    button->Action();
}

}  // namespace interaction
