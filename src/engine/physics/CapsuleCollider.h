#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's y axis; `height` is the full length, caps included (never less
// than the diameter). The radius follows the larger of the x and z scales.
class CapsuleCollider : public Collider {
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
