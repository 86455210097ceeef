/*
 * Registers the rigid body and collider types under their names, tying each named property to a
 * getter and a setter. Two templates hold what colliders share: one adds the common fields and
 * returns the builder, so that a caller can chain a shape's own properties onto it, and the other
 * builds on it for shapes with a radius and a height. Center and trigger changes go through the
 * setters, so a collider already in a world reports them to it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// The fields every collider shares.
template <class T>
ComponentTypeBuilder<T> RegisterCollider(const char* name) {
    // The member is inherited from Collider, so &T::material has the type PhysicMaterial
    // Collider::*; naming the type here converts it to a member pointer of T.
    PhysicMaterial T::*material = &T::material;
    auto type = ComponentRegistry::Instance().Register<T>(name);
    type.Property("isTrigger", &T::isTrigger, &T::SetIsTrigger)
        .Property("center", &T::center, &T::SetCenter)
        .Field("material", material);
    return type;
}

template <class T>
void RegisterAxialCollider(const char* name) {
    RegisterCollider<T>(name)
        .Property("radius", &T::radius, &T::SetRadius)
        .Property("height", &T::height, &T::SetHeight);
}
}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Instance()
        .Register<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
                  &Rigidbody::SetCollisionDetectionMode);
    RegisterCollider<BoxCollider>("BoxCollider")
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
    RegisterCollider<SphereCollider>("SphereCollider")
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    RegisterAxialCollider<CapsuleCollider>("CapsuleCollider");
    RegisterAxialCollider<CylinderCollider>("CylinderCollider");
}

}  // namespace engine
