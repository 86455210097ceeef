/*
 * Finds the object or transform on the other side of a contact or hit, asking the rigid body first
 * and the collider second.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody.get())
        return &body->gameObject();
    // Either handle may be empty, so callers must be ready for nullptr.
    return collider ? &collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object ? &object->transform() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody.get())
        return &body->transform();
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
