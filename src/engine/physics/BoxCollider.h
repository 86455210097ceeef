#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, in the object's own units).
class BoxCollider : public Collider {
  public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) {
        size_ = size;
        Changed();
    }
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {size_.x, size_.y, size_.z}; }

  private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
