#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A cylinder along the object's y axis (a flat disc when its height is small): `height` is the
// full length; the radius follows the larger of the x and z scales.
class CylinderCollider : public AxialCollider {
  public:
    ShapeSpec Shape(const Vector3& lossyScale) const override;
};

}  // namespace engine
