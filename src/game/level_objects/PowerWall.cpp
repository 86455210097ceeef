#include "game/level_objects/PowerWall.h"

#include "engine/physics/Rigidbody.h"
#include "game/piece/Player.h"

namespace interaction {

void PowerWall::WallCollideAction(player::Player& other) {
    engine::Rigidbody* body = other.rigid.get();
    if (!body)
        return;
    engine::Vector3 velocity = body->velocity();
    float speed = engine::math::Magnitude(velocity);
    // A carrom at rest against the wall has no direction to be shoved along; the solver's
    // leftovers (millionths of a unit per second) must not be blown up into one.
    if (speed < REST_SPEED)
        return;
    body->AddForce(velocity / speed * PUSH);
}

}  // namespace interaction
