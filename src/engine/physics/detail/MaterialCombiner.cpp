/*
 * Provides the functions Bullet calls for the friction and restitution of a contact, which combine
 * the two colliders' materials when both can be found.
 */
#include "engine/physics/detail/MaterialCombiner.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

namespace {

// A body with several colliders uses the first one's material for all of them. The pointer leads
// to the collider's own material, so later changes to it count.
const PhysicMaterial* MaterialOf(const btCollisionObject* object) {
    const PhysicsObject* physics = PhysicsObject::Of(object);
    return physics && !physics->parts.empty() ? &physics->parts.front().collider->material
                                              : nullptr;
}

btScalar Friction(const btCollisionObject* x, const btCollisionObject* y) {
    const PhysicMaterial* a = MaterialOf(x);
    const PhysicMaterial* b = MaterialOf(y);
    // One missing material is enough for the product of the objects' own values: 0.5 and 0.4 give
    // 0.2.
    if (!a || !b)
        return x->getFriction() * y->getFriction();
    return PhysicMaterial::Combine(a->friction, a->frictionCombine, b->friction,
                                   b->frictionCombine);
}

btScalar Bounce(const btCollisionObject* x, const btCollisionObject* y) {
    const PhysicMaterial* a = MaterialOf(x);
    const PhysicMaterial* b = MaterialOf(y);
    if (!a || !b)
        return x->getRestitution() * y->getRestitution();
    return PhysicMaterial::Combine(a->bounciness, a->bounceCombine, b->bounciness,
                                   b->bounceCombine);
}

}  // namespace

// These callbacks are global in Bullet, so they apply to every world.
void InstallMaterialCombiner() {
    gCalculateCombinedFrictionCallback = &Friction;
    gCalculateCombinedRestitutionCallback = &Bounce;
}

}  // namespace engine
