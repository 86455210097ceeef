/*
 * Turns the contact manifolds left by a physics step into the list of collider pairs that began
 * touching. Update gathers the touching points into runs sorted by pair, compares each pair with
 * those of the previous update, and collects points only for the new ones. The current pairs then
 * become the set the next update compares against. Runs point into the manifolds, so they hold
 * only until the dispatcher changes them.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

ContactTracker::ContactTracker() {
    // Room for a busy step (a shattered wall's pieces landing at once), so that the buffers do
    // not grow in the middle of play.
    runs_.reserve(RESERVED_PAIRS * 2);
    touching_.reserve(RESERVED_PAIRS);
    now_.reserve(RESERVED_PAIRS);
}

namespace {

// A point that took an impulse acted on the bodies, however far apart they were.
bool Touches(const btManifoldPoint& cp) {
    return cp.getDistance() < ContactTracker::TOUCH_DISTANCE || cp.getAppliedImpulse() > 0;
}

}  // namespace

void ContactTracker::CollectRuns(btDispatcher& dispatcher) {
    runs_.clear();
    for (int m = 0, count = dispatcher.getNumManifolds(); m < count; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        PhysicsObject* x = PhysicsObject::Of(manifold.getBody0());
        PhysicsObject* y = PhysicsObject::Of(manifold.getBody1());
        if (!x || !y)
            continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& cp = manifold.getContactPoint(p);
            if (!Touches(cp))
                continue;
            ColliderPair pair =
                ColliderPair::Of(x->ColliderAt(cp.m_index0), y->ColliderAt(cp.m_index1));
            // One manifold can mix several collider pairs: touching points of pairs P, P, Q, P
            // give runs 0-1, 2 and 3. Points that do not touch are skipped without ending a run,
            // so AddPoints has to test them again.
            if (!runs_.empty() && runs_.back().manifold == &manifold && runs_.back().pair == pair) {
                runs_.back().last = p;
            } else {
                int order = static_cast<int>(runs_.size());
                runs_.push_back({pair, order, &manifold, p, p});
            }
        }
    }
    // Manifolds come in a deterministic order; within a pair the runs keep it.
    std::sort(runs_.begin(), runs_.end(), [](const Run& l, const Run& r) {
        return l.pair < r.pair || (l.pair == r.pair && l.order < r.order);
    });
}

void ContactTracker::AddPoints(const Run& run, std::vector<ContactPoint>& points) {
    const btPersistentManifold& manifold = *run.manifold;
    const PhysicsObject& x = *PhysicsObject::Of(manifold.getBody0());
    for (int p = run.first; p <= run.last; ++p) {
        const btManifoldPoint& cp = manifold.getContactPoint(p);
        if (!Touches(cp))
            continue;
        // Bullet's normal points from body1 towards body0.
        Vector3 normal = FromBullet(cp.m_normalWorldOnB);
        // The pair is ordered by instance id, not by body, so a may belong to body1.
        if (run.pair.a != &x.ColliderAt(cp.m_index0))
            normal = -normal;
        Vector3 point = FromBullet((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
        points.push_back({point, normal, cp.getDistance(), run.pair.a, run.pair.b});
    }
}

std::vector<ContactBegin> ContactTracker::Update(btDispatcher& dispatcher) {
    // Must precede the search below, or a collider that left and came back would still count as
    // touching.
    DropPairsOf(forgotten_, touching_);
    CollectRuns(dispatcher);
    std::vector<ContactBegin> begins;
    now_.clear();
    for (auto run = runs_.begin(); run != runs_.end();) {
        // Sorting made all runs of a pair adjacent, even across manifolds, so each pair begins at
        // most once.
        auto end =
            std::find_if(run, runs_.end(), [&](const Run& r) { return !(r.pair == run->pair); });
        now_.push_back(run->pair);
        if (!std::binary_search(touching_.begin(), touching_.end(), run->pair)) {
            ContactBegin& begin = begins.emplace_back(ContactBegin{run->pair, {}});
            for (auto r = run; r != end; ++r)
                AddPoints(*r, begin.points);
        }
        run = end;
    }
    // Filled in run order, now_ is already sorted for the next binary search; swapping keeps both
    // buffers' capacity.
    touching_.swap(now_);
    return begins;
}

}  // namespace engine
