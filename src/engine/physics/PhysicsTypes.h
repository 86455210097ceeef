#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

// The small value types of the physics interface: how forces are applied, whether queries hit
// triggers, and what a query hit.
namespace engine {

// How a force added to a rigid body is applied.
//   Force           a force in newtons, acting during the next physics step: dv = F * dt / m
//   Acceleration    like Force, but independent of mass: dv = a * dt
//   Impulse         an instant change of momentum: dv = J / m
//   VelocityChange  an instant change of velocity, independent of mass
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query hits trigger volumes. UseGlobal follows the world's setting, which hits them
// unless changed.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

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
