/*
 * Adds speed times the frame time to the angle, taking off one turn past 360, so 361 becomes 1,
 * and applies it as local rotation.
 */
#include "game/level_objects/BlowerBlade.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace interaction {

void BlowerBlade::Update() {
    Turn(engine::Time::deltaTime);
}

void BlowerBlade::Turn(float dt) {
    angle += dt * speed;
    if (angle > 360)
        angle -= 360;
    transform().SetLocalRotation(engine::math::AngleAxis(angle, engine::math::FORWARD));
}

}  // namespace interaction
