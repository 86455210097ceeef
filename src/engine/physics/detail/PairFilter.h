#pragma once

#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

// Which objects meet at all. Nothing happens between two parts of one body, nor between two
// objects that have no body, nor between layers the matrix keeps apart.
class PairFilter {
  public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}

    // Solid contact: both solid and at least one side simulated (kinematic and static
    // objects do not collide with each other).
    bool CanTouch(const PhysicsObject& x, const PhysicsObject& y) const;
    // A trigger overlapping another object: at least one side moves with a body.
    bool CanOverlap(const PhysicsObject& trigger, const PhysicsObject& other) const;

  private:
    bool Apart(const PhysicsObject& x, const PhysicsObject& y) const;
    const LayerMatrix& layers_;
};

}  // namespace engine
