/*
 * Turns a pair away when both bodies map to a PhysicsObject and KeptApart holds at the current
 * step; otherwise Bullet's own test decides.
 */
#include "engine/physics/detail/ApartDispatcher.h"

#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

bool ApartDispatcher::needsCollision(const btCollisionObject* body0,
                                     const btCollisionObject* body1) {
    const PhysicsObject* x = PhysicsObject::Of(body0);
    const PhysicsObject* y = PhysicsObject::Of(body1);
    if (x && y && PhysicsObject::KeptApart(*x, *y, step_))
        return false;
    return btCollisionDispatcher::needsCollision(body0, body1);
}

}  // namespace engine
