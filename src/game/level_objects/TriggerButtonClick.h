#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/IClickable.h"

namespace interaction {

class TriggerButton;

// Sits on the object that receives taps: a tap presses its button, if the button is clickable.
class TriggerButtonClick : public engine::Component, public IClickable {
  public:
    engine::Handle<TriggerButton> triggerButton;

    void ClickAction() override;
};

}  // namespace interaction
