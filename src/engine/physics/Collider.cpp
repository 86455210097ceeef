/*
 * Ties a collider to its scene's physics world: enabling adds it, disabling removes it, and
 * setters report changes through world_, which the world itself sets and clears.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    Changed();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    Changed();
}

void Collider::Changed() {
    // Null while the collider is in no world; the new value then just stays in its field.
    if (world_)
        world_->Changed(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>())
        world->Add(*this);
}

void Collider::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

}  // namespace engine
