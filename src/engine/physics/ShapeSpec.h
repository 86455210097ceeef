#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A collider's shape in world units, centred on the collider's centre and aligned with its
// object's axes. Sphere, capsule and cylinder keep their radius in halfExtents.x (= .z);
// capsule and cylinder run along y, halfExtents.y being half the full height.
struct ShapeSpec {
    enum class Type { Box, Sphere, Capsule, Cylinder };
    Type type = Type::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};

    bool operator==(const ShapeSpec&) const = default;
    // Whether a point in the shape's own frame lies inside it (the surface included).
    bool Contains(const Vector3& local) const;
    // The radius of the sphere swept for continuous collision: the shape's smallest
    // horizontal reach.
    float SweepRadius() const;
    // Half the shape's thinnest extent: a step longer than this can carry it through something.
    float SmallestHalfSize() const;
};

}  // namespace engine
