#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/detail/PairFilter.h"

namespace engine {

// Lets Bullet pair up only objects that can touch, so triggers and static pairs cost nothing.
// Bodies kept apart (PhysicsObject::apart) are not paired before their time is up either: a
// shattered wall's pieces, spawned face to face, would otherwise fill the pair cache at once.
class OverlapFilter : public btOverlapFilterCallback {
  public:
    // `step` is the world's step count, as the dispatcher reads it.
    OverlapFilter(const PairFilter& filter, const long& step) : filter_(filter), step_(step) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

  private:
    const PairFilter& filter_;
    const long& step_;
};

}  // namespace engine
