#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; under a non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {radius, 0, 0}; }
};

}  // namespace engine
