#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A capsule along the object's y axis; `height` is the full length, caps included (never less
// than the diameter). The radius follows the larger of the x and z scales.
class CapsuleCollider : public AxialCollider {
  public:
    ShapeSpec Shape(const Vector3& lossyScale) const override;
};

}  // namespace engine
