/*
 * Records presses of one button so that a revert can undo them. Since two toggles cancel out, only
 * their parity is kept.
 */
#include "game/level_objects/ToggleState.h"

#include "game/level_objects/TriggerButton.h"

namespace controller {

ToggleState::ToggleState(interaction::TriggerButton& button) : key(button) {}

void ToggleState::Register() {
    if (interaction::TriggerButton* button = key.get())
        button->Toggle();
    toggle = !toggle;
}

void ToggleState::Revert() {
    interaction::TriggerButton* button = key.get();
    if (!button)
        return;
    // After three presses toggle is true and one more undoes them; after two, nothing needs
    // undoing.
    if (toggle) {
        button->Toggle();
        button->ChangeColor();
    }
    button->registered = false;
}

void ToggleState::StatUpdate() {
    if (interaction::TriggerButton* button = key.get())
        button->registered = false;
}

}  // namespace controller
