#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder along the object's y axis (a flat disc when its height is small): `height` is the
// full length; the radius follows the larger of the x and z scales.
class CylinderCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    ShapeSpec Shape(const Vector3& lossyScale) const override;
    ShapeFields ShapeFieldValues() const override { return {radius, height, 0}; }
};

}  // namespace engine
