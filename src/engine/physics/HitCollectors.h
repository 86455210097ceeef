#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct PhysicsObject;

// What a query may hit: colliders on the layers of `layerMask`, triggers only if asked.
struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
    bool Accepts(const PhysicsObject& object, int childIndex) const;
};

// Collects every hit of a ray, except on colliders that contain the ray's start.
class RayHitCollector : public btCollisionWorld::RayResultCallback {
  public:
    RayHitCollector(const Ray& ray, float length, const QueryFilter& filter)
        : ray_(ray), length_(length), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;
    std::vector<RaycastHit> hits;

  private:
    Ray ray_;
    float length_;
    QueryFilter filter_;
};

// Collects every hit of a swept sphere. Like Bullet's sweeps, it misses what overlaps the
// sphere where it starts.
class SweepHitCollector : public btCollisionWorld::ConvexResultCallback {
  public:
    SweepHitCollector(float length, const QueryFilter& filter) : length_(length), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override;
    std::vector<RaycastHit> hits;

  private:
    float length_;
    QueryFilter filter_;
};

}  // namespace engine
