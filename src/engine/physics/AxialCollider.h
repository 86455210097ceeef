#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A round collider along the object's y axis: `radius` across, `height` the full length. The
// capsule and the cylinder differ only in the shape they make of these.
class AxialCollider : public Collider {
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
    ShapeFields ShapeFieldValues() const override { return {radius_, height_, 0}; }

  protected:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
