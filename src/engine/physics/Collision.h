#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as seen by the object being told: the normal points from the other
// collider towards this one; separation is negative while the two overlap.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float separation = 0.0f;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// A contact that began in the last physics step, as told to one of the two sides: everything
// here describes the other side. relativeVelocity is this side's velocity minus the other's,
// taken before the step that made the contact.
struct Collision {
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0, 0, 0};

    // The other rigid body's object where there is one, else the other collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts.at(static_cast<std::size_t>(index));
    }
};

}  // namespace engine
