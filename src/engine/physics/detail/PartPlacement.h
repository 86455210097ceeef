#pragma once

#include "engine/physics/ShapeSpec.h"
#include "engine/physics/detail/Pose.h"

namespace engine {

class Collider;
class Transform;

// Where a collider's shape sits and how big it is, from the transform tree.
struct PartPlacement {
    ShapeSpec spec;
    Pose pose;  // the shape's centre and axes (scale 1)

    // In the world.
    static PartPlacement InWorld(const Collider& collider);
    // In the world, for a collider whose object has the world pose `object`.
    static PartPlacement InWorld(const Collider& collider, const Pose& object);
    // In the frame of a body (its position and rotation, not its scale).
    static PartPlacement InBody(const Collider& collider, const Transform& body,
                                const Pose& bodyPose);
};

}  // namespace engine
