#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <LinearMath/btTransform.h>

namespace engine {

// The exact time of impact of a cylinder moving in a straight line, without turning, against a
// box or a cylinder whose axes it shares (an upright disc against walls, floors and other discs,
// however they are turned about the vertical). In the other shape's frame the set of disc centres
// that touch it is a rounded rectangle (or a circle) times an interval along the shared axis, so
// the first touch is where the path enters both, found in closed form. Bullet's own sweep stands
// a sphere in for the disc and stops it short of anything lower than the disc's centre, and its
// iterative distance loses precision against very long boxes; this one has neither fault.
class DiscSweep {
  public:
    enum class Result {
        Miss,         // no touch within the motion, or already overlapping at its start
        Hit,          // touches at `fraction` of the motion
        Unsupported,  // not a pair solved here (axes not shared, other shapes)
    };
    struct Hit {
        float fraction = 1.0f;
        btVector3 normal{0, 0, 0};  // in the world, from the other shape towards the disc
    };

    // `motion` is the disc's displacement over the step relative to the other shape.
    static Result Sweep(const btCylinderShape& disc, const btTransform& discPose,
                        const btVector3& motion, const btCollisionShape& other,
                        const btTransform& otherPose, Hit& hit);
    // The index (0..2) of the axis of `basis` parallel to `axis`, or -1 when none is.
    static int SharedAxis(const btMatrix3x3& basis, const btVector3& axis);
    static constexpr float PARALLEL = 1.0f - 1e-5f;
};

}  // namespace engine
