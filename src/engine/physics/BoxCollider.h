#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, in the object's own units).
class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};
    BoxCollider() { ShapeFieldsAt(&size.x, 3); }
    ShapeSpec Shape(const Vector3& lossyScale) const override;
};

}  // namespace engine
