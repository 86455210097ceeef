#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's y axis; `height` is the full length, caps included (never less
// than the diameter). The radius follows the larger of the x and z scales.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {radius, height, 0}; }
};

}  // namespace engine
