/*
 * Answers point and size queries about a shape by switching on its type, with plain arithmetic on
 * halfExtents.
 */
#include "engine/physics/ShapeSpec.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ShapeSpec::Contains(const Vector3& p) const {
    const Vector3& h = halfExtents;
    switch (type) {
        case Type::Box:
            return std::fabs(p.x) <= h.x && std::fabs(p.y) <= h.y && std::fabs(p.z) <= h.z;
        case Type::Sphere:
            return glm::dot(p, p) <= h.x * h.x;
        case Type::Capsule: {
            // Height of the nearest point on the capsule's core segment: with radius 0.5 and half
            // height 1 the segment spans -0.5 to 0.5, so p.y = 0.9 gives 0.5. Needs h.y >= h.x, as
            // std::clamp requires ordered bounds.
            float axis = std::clamp(p.y, -(h.y - h.x), h.y - h.x);
            Vector3 d = p - Vector3(0, axis, 0);
            return glm::dot(d, d) <= h.x * h.x;
        }
        case Type::Cylinder:
            return std::fabs(p.y) <= h.y && p.x * p.x + p.z * p.z <= h.x * h.x;
    }
    return false;
}

float ShapeSpec::SweepRadius() const {
    return type == Type::Box ? std::min(halfExtents.x, halfExtents.z) : halfExtents.x;
}

float ShapeSpec::SmallestHalfSize() const {
    switch (type) {
        case Type::Box:
            return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
        case Type::Cylinder:
            return std::min(halfExtents.x, halfExtents.y);
        case Type::Sphere:
        case Type::Capsule:
            break;
    }
    return halfExtents.x;
}

}  // namespace engine
