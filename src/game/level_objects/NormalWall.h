#pragma once

#include "game/level_objects/Wall.h"

namespace interaction {

// A wall that only hurts: one hit point per contact.
class NormalWall : public Wall {
  public:
    void Start() override { wallDamage = 1; }
    void WallCollideAction(player::Player& /*other*/) override {}
};

}  // namespace interaction
