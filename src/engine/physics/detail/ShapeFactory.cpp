/*
 * Builds a Bullet shape from half extents, first raising each to a small minimum so that no shape
 * is degenerate.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

namespace {
constexpr float MIN_EXTENT = 1e-4f;  // a collider scaled to nothing keeps a speck of a shape
constexpr float MAX_MARGIN = 0.04f;
}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::Create(const ShapeSpec& spec) {
    Vector3 h = glm::max(spec.halfExtents, Vector3(MIN_EXTENT));
    // The margin is a fifth of the smallest half extent, up to the cap: 0.05 gives 0.01, and 0.2
    // or more gives 0.04.
    float margin = std::min(MAX_MARGIN, 0.2f * std::min({h.x, h.y, h.z}));
    std::unique_ptr<btCollisionShape> shape;
    switch (spec.type) {
        case ShapeSpec::Type::Box:
            shape = std::make_unique<btBoxShape>(ToBullet(h));
            break;
        case ShapeSpec::Type::Sphere:
            return std::make_unique<btSphereShape>(h.x);
        case ShapeSpec::Type::Capsule:
            // Bullet wants the height between the cap centres: radius 0.5 and half height 1 give
            // 1. A half height below the radius gives 0, a sphere.
            return std::make_unique<btCapsuleShape>(h.x, 2.0f * std::max(h.y - h.x, 0.0f));
        case ShapeSpec::Type::Cylinder:
            shape = std::make_unique<btCylinderShape>(ToBullet(h));
            break;
    }
    // Spheres and capsules returned earlier, as Bullet takes their margin from the radius.
    shape->setMargin(margin);
    return shape;
}

}  // namespace engine
