#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/detail/PairFilter.h"

namespace engine {

// Lets Bullet pair up only objects that can touch, so triggers and static pairs cost nothing.
class OverlapFilter : public btOverlapFilterCallback {
  public:
    explicit OverlapFilter(const PairFilter& filter) : filter_(filter) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

  private:
    const PairFilter& filter_;
};

}  // namespace engine
