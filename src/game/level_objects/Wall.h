#pragma once

#include "engine/core/Component.h"
#include "game/shared/ICollidable.h"
#include "game/shared/ISolid.h"

namespace interaction {

// A solid wall that hurts the carrom on every contact; each kind adds its own reaction and
// fixes its damage when it first becomes active.
class Wall : public engine::Component, public ICollidable, public ISolid {
  public:
    int wallDamage = 1;

    void CollideAction(player::Player& other, const engine::Collision& collision) override;
    virtual void WallCollideAction(player::Player& other) = 0;
};

}  // namespace interaction
