#pragma once

#include "engine/core/Component.h"

namespace interaction {

// Turns the fan's blade about its own forward axis, whether the wind is on or off.
class BlowerBlade : public engine::Component {
  public:
    float speed = 0;  // degrees per second
    float angle = 0;  // degrees

    void Update() override;
    // One frame of `dt` seconds.
    void Turn(float dt);
};

}  // namespace interaction
