#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray cast or a sweep: the collider hit, its rigid body if it belongs to one, the
// point on its surface, the surface normal there and the distance travelled from the origin.
struct RaycastHit {
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;

    // The transform of the rigid body's object where there is one, else of the collider's.
    Transform* transform() const;
};

}  // namespace engine
