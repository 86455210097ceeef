/*
 * Turns radius, height and scale into half extents in world units; absolute values keep them
 * positive under mirrored scales.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeSpec CapsuleCollider::Shape(const Vector3& s) const {
    float r = std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.z));
    // Height 1 and radius 1 at unit scale give max(0.5, 1) = 1, so the caps always fit.
    float halfHeight = std::max(std::fabs(height_ * s.y) * 0.5f, r);
    return {ShapeSpec::Type::Capsule, Vector3(r, halfHeight, r)};
}

}  // namespace engine
