#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/ColliderPair.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/SlotList.h"

namespace engine {

// What entered and left trigger volumes in the last step.
struct TriggerChanges {
    std::vector<ColliderPair> exits;
    std::vector<ColliderPair> enters;
};

// Finds, once per step, every collider that overlaps a trigger volume (an exact overlap test:
// Bullet's cached manifolds keep stale points for objects that do not respond) and diffs the
// result with the step before.
//
// Only something that moves with a body can enter a trigger that does not, so a trigger without
// a body waits in a tree of its own bounds, and each object that moves with a body looks up the
// triggers its broadphase bounds meet and tests just those: the cost follows the moving bodies,
// not the number of triggers. Each pair is tested exactly as Bullet's contactTest of that trigger
// would (the same bounds meet, the same narrow phase), so the overlaps are the same. The triggers
// stay out of Bullet's pair cache, which keeps the solver's order and so every step as it was.
// Triggers on bodies, which may also meet static colliders, are few and are still tested against
// the whole world.
class TriggerTracker {
  public:
    TriggerTracker();
    ~TriggerTracker();
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    // Objects entering and leaving the world.
    void Add(PhysicsObject& object);
    void Remove(PhysicsObject& object);
    // A trigger without a body was moved or reshaped.
    void Moved(PhysicsObject& trigger);

    // The triggers on bodies (which follow their bodies); may hold empty slots.
    const std::vector<PhysicsObject*>& attached() const { return attached_.items(); }

    TriggerChanges Update(btCollisionWorld& world, const PairFilter& filter);
    // A collider left the world: it enters afresh if it comes back.
    void Forget(const Collider& collider) { forgotten_.push_back(collider.GetInstanceID()); }
    void Clear() {
        inside_.clear();
        forgotten_.clear();
    }

  private:
    static btDbvtVolume BoundsOf(const PhysicsObject& trigger);
    void TestVolumesMet(btCollisionWorld& world, PhysicsObject& probe, const PairFilter& filter);

    btDbvt volumes_;                    // triggers without a body, by their exact bounds
    SlotList<PhysicsObject> probes_;    // everything that moves with a body
    SlotList<PhysicsObject> attached_;  // triggers on bodies
    std::vector<PhysicsObject*> met_;
    std::vector<ColliderPair> inside_;  // sorted
    std::vector<ColliderPair> now_;
    std::vector<int> forgotten_;  // instance ids
};

}  // namespace engine
