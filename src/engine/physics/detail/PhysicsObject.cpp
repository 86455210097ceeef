/*
 * Resolves an object's collider, shape and simulation state; `parts` must not be empty where its
 * first entry is used.
 */
#include "engine/physics/detail/PhysicsObject.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

Collider& PhysicsObject::ColliderAt(int childIndex) const {
    // Without a compound the index selects nothing, so -1 also gives the first part.
    if (compound && childIndex >= 0 && childIndex < static_cast<int>(parts.size())) {
        return *parts[static_cast<std::size_t>(childIndex)].collider;
    }
    return *parts.front().collider;
}

bool PhysicsObject::IsDynamic() const {
    return kind == Kind::Body && !body->isKinematic();
}

btCollisionShape* PhysicsObject::RootShape() const {
    return compound ? static_cast<btCollisionShape*>(compound.get()) : parts.front().shape.get();
}

}  // namespace engine
