#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

// Builds the Bullet collision objects for bodies, static colliders and triggers, placed where
// their transforms are now. Adding them to the world is the caller's business.
class ObjectFactory {
  public:
    static std::unique_ptr<PhysicsObject> Body(Rigidbody& body,
                                               const std::vector<Collider*>& colliders);
    static std::unique_ptr<PhysicsObject> Static(Collider& collider);
    static std::unique_ptr<PhysicsObject> Trigger(Collider& collider, Rigidbody* attached);
    // A body keeps a single shape of its own when its one collider sits at its origin.
    static bool NeedsCompound(const std::vector<PhysicsObject::Part>& parts);
    // Makes a static object kinematic, so that moving it pushes what it touches.
    static void MakeKinematic(PhysicsObject& object);
};

}  // namespace engine
