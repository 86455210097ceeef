#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/ShapeSpec.h"

namespace engine {

// Makes the Bullet shape for a collider's shape, with a collision margin small enough for
// tiny pieces (Bullet's default margin would swallow a fragment a few centimetres wide).
class ShapeFactory {
  public:
    static std::unique_ptr<btCollisionShape> Create(const ShapeSpec& spec);
};

}  // namespace engine
