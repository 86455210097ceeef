/*
 * Computes a cylinder's half extents in world units; unlike a capsule's, its half height may be
 * less than its radius.
 */
#include "engine/physics/CylinderCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeSpec CylinderCollider::Shape(const Vector3& s) const {
    float r = std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.z));
    return {ShapeSpec::Type::Cylinder, Vector3(r, std::fabs(height_ * s.y) * 0.5f, r)};
}

}  // namespace engine
