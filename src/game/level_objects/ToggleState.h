#pragma once

#include "engine/core/Handle.h"
#include "game/shared/IState.h"

namespace interaction {
class TriggerButton;
}

namespace controller {

// One run of presses of a trigger button between two checkpoints or reverts: each Register()
// toggles the button once more; a revert undoes an odd number of them.
class ToggleState : public IState {
  public:
    explicit ToggleState(interaction::TriggerButton& button);

    void Register() override;
    void Revert() override;
    void StatUpdate() override;
    void StatFinal() override {}
    bool IsRemovable() override { return true; }

    engine::Handle<interaction::TriggerButton> key;
    bool toggle = false;  // the toggles made by this record are odd in number
};

}  // namespace controller
