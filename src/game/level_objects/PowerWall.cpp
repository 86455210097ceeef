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
    // A carrom at rest after the contact has no direction to be shoved along.
    if (speed <= 0.0f)
        return;
    body->AddForce(velocity / speed * PUSH);
}

}  // namespace interaction
