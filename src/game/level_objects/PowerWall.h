#pragma once

#include "game/level_objects/Wall.h"

namespace interaction {

// A wall that hurts more and shoves the carrom on along its direction of travel.
class PowerWall : public Wall {
  public:
    static constexpr float PUSH = 20000.0f;
    // Below this speed (half a millimetre per step) a carrom counts as resting.
    static constexpr float REST_SPEED = 0.01f;

    void Start() override { wallDamage = 4; }
    void WallCollideAction(player::Player& other) override;
};

}  // namespace interaction
