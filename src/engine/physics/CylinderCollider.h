#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder along the object's y axis (a flat disc when its height is small): `height` is the
// full length; the radius follows the larger of the x and z scales.
class CylinderCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Changed();
    }
    float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        Changed();
    }
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {radius_, height_, 0}; }

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
