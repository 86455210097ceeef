/*
 * Makes the rigid body and the collider types known to the component registry by name, with the
 * values that can be set through it. Colliders go through one template, which registers their
 * shared fields and returns the builder so that each type can chain its own. They expose plain
 * fields, whose changes the physics world finds by comparing values when it syncs. Rigidbody
 * exposes getter and setter pairs instead.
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
    // `&T::isTrigger` has the type `bool Collider::*`, as the member belongs to the base class.
    // The typed locals turn it into a pointer to a member of T before Field sees it.
    bool T::*isTrigger = &T::isTrigger;
    Vector3 T::*center = &T::center;
    PhysicMaterial T::*material = &T::material;
    auto type = ComponentRegistry::Instance().Register<T>(name);
    type.Field("isTrigger", isTrigger).Field("center", center).Field("material", material);
    return type;
}
}  // namespace

void RegisterPhysicsComponents() {
    // Properties call the setters, so a value set through the registry takes the same path as one
    // set by game code.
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
    RegisterCollider<BoxCollider>("BoxCollider").Field("size", &BoxCollider::size);
    RegisterCollider<SphereCollider>("SphereCollider").Field("radius", &SphereCollider::radius);
    RegisterCollider<CapsuleCollider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
    RegisterCollider<CylinderCollider>("CylinderCollider")
        .Field("radius", &CylinderCollider::radius)
        .Field("height", &CylinderCollider::height);
}

}  // namespace engine
