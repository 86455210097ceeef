#pragma once

#include "engine/core/Component.h"
#include "game/shared/ICollidable.h"

namespace player {

// What happens when another piece runs into this one: the reporting piece loses a hit point.
class PlayerCollide : public engine::Component, public interaction::ICollidable {
  public:
    void CollideAction(Player& self, const engine::Collision& collision) override;
};

}  // namespace player
