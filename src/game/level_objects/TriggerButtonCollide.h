#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/ICollidable.h"

namespace interaction {

class TriggerButton;

// Sits on the solid part that carroms hit: every hit gives a shock wave and a hit sound, and
// presses the button if it is hittable. The carrom takes no damage.
class TriggerButtonCollide : public engine::Component, public ICollidable {
  public:
    engine::Handle<TriggerButton> triggerButton;

    void CollideAction(player::Player& other, const engine::Collision& collision) override;
};

}  // namespace interaction
