#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/Collision.h"
#include "engine/physics/detail/ColliderPair.h"

namespace engine {

// A pair of solid colliders that began touching in the last step, with its contact points as
// seen from `pair.a` (normals point from b towards a).
struct ContactBegin {
    ColliderPair pair;
    std::vector<ContactPoint> points;
};

// Tells, step by step, which pairs of solid colliders began touching. A pair touches while one
// of its contact points is closer than TOUCH_DISTANCE (points of a resting contact hover around
// zero, so a stricter test would report a begin every few steps) or took an impulse in the step:
// whatever the solver pushed apart was a hit and is reported as one.
class ContactTracker {
  public:
    static constexpr float TOUCH_DISTANCE = 0.001f;

    ContactTracker();

    // Reads the manifolds left by a step; returns the new pairs in pair order.
    std::vector<ContactBegin> Update(btDispatcher& dispatcher);
    // A collider left the world: forget it, so that it begins afresh if it comes back.
    void Forget(const Collider& collider) { forgotten_.push_back(collider.GetInstanceID()); }
    void Clear() {
        touching_.clear();
        forgotten_.clear();
    }

  private:
    // Touching pairs the buffers hold before they grow.
    static constexpr std::size_t RESERVED_PAIRS = 64;

    // Touching points of one pair that follow one another in a manifold.
    struct Run {
        ColliderPair pair;
        int order;  // among the step's runs, as the manifolds gave them
        const btPersistentManifold* manifold;
        int first, last;  // the manifold's points it spans (points between that do not touch
                          // are not in it)
    };

    // Fills runs_ with the step's touching points, sorted by pair.
    void CollectRuns(btDispatcher& dispatcher);
    static void AddPoints(const Run& run, std::vector<ContactPoint>& points);

    std::vector<Run> runs_;
    std::vector<ColliderPair> touching_;  // sorted
    std::vector<ColliderPair> now_;
    std::vector<int> forgotten_;  // instance ids, dropped from touching_ at the next update
};

}  // namespace engine
