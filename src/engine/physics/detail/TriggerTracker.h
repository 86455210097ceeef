#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/ColliderPair.h"
#include "engine/physics/detail/PairFilter.h"

namespace engine {

// What entered and left trigger volumes in the last step.
struct TriggerChanges {
    std::vector<ColliderPair> exits;
    std::vector<ColliderPair> enters;
};

// Tests each trigger volume against the world once per step (an exact overlap test: Bullet's
// cached manifolds keep stale points for objects that do not respond) and diffs the result with
// the step before.
class TriggerTracker {
  public:
    TriggerChanges Update(btCollisionWorld& world, const std::vector<PhysicsObject*>& triggers,
                          const PairFilter& filter);
    void Forget(const Collider& collider);
    void Clear() { inside_.clear(); }

  private:
    std::vector<ColliderPair> inside_;  // sorted
    std::vector<ColliderPair> now_;
};

}  // namespace engine
