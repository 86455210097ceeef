/*
 * Turns radius and scale into a sphere shape, dropping signs so that mirroring never gives a
 * negative size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeSpec SphereCollider::Shape(const Vector3& s) const {
    float r = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return {ShapeSpec::Type::Sphere, Vector3(r, r, r)};
}

}  // namespace engine
