/*
 * Halves the scaled edge lengths; abs keeps mirrored scales positive.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

ShapeSpec BoxCollider::Shape(const Vector3& lossyScale) const {
    return {ShapeSpec::Type::Box, glm::abs(size_ * lossyScale) * 0.5f};
}

}  // namespace engine
