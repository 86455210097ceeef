#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; under a non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Changed();
    }
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {radius_, 0, 0}; }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
