#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, in the object's own units).
class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {size.x, size.y, size.z}; }
};

}  // namespace engine
