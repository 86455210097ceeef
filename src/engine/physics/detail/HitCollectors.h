#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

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

// Collects what overlaps a sphere where a sweep starts (Bullet's sweeps miss those), each as a
// hit at distance 0 with a zero point and the normal facing the sweep.
class StartOverlapCollector : public btCollisionWorld::ContactResultCallback {
  public:
    StartOverlapCollector(const btCollisionObject& probe, const Vector3& direction,
                          const QueryFilter& filter)
        : probe_(probe), direction_(direction), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override;
    std::vector<RaycastHit> hits;

  private:
    const btCollisionObject& probe_;
    Vector3 direction_;
    QueryFilter filter_;
};

// Collects every hit of a swept sphere, but for the colliders already in `skip`.
class SweepHitCollector : public btCollisionWorld::ConvexResultCallback {
  public:
    SweepHitCollector(float length, const QueryFilter& filter, const std::vector<RaycastHit>& skip)
        : length_(length), filter_(filter), skip_(skip) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override;
    std::vector<RaycastHit> hits;

  private:
    float length_;
    QueryFilter filter_;
    const std::vector<RaycastHit>& skip_;
};

}  // namespace engine
