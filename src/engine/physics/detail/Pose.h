#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Transform;

// A position, rotation and scale, composed the way the transform tree composes them. Used to
// notice, by exact comparison, when game code has moved, turned or scaled something.
struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};

    bool operator==(const Pose&) const = default;
    // `local` placed in this pose's frame.
    Pose Compose(const Pose& local) const;
    // The world pose of a transform.
    static Pose World(const Transform& transform);
    // The pose of `transform` relative to its ancestor `ancestor` (identity for the same one).
    static Pose Relative(const Transform& transform, const Transform& ancestor);
    static Pose Local(const Transform& transform);
};

}  // namespace engine
