#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

ContactTracker::ContactTracker() {
    // Room for a busy step (a shattered wall's pieces landing at once), so that the buffers do
    // not grow in the middle of play.
    hits_.reserve(RESERVED_PAIRS * 2);
    touching_.reserve(RESERVED_PAIRS);
    now_.reserve(RESERVED_PAIRS);
}

void ContactTracker::CollectHits(btDispatcher& dispatcher) {
    hits_.clear();
    for (int m = 0, count = dispatcher.getNumManifolds(); m < count; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        PhysicsObject* x = PhysicsObject::Of(manifold.getBody0());
        PhysicsObject* y = PhysicsObject::Of(manifold.getBody1());
        if (!x || !y)
            continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& cp = manifold.getContactPoint(p);
            // A point that took an impulse acted on the bodies, however far apart they were.
            if (cp.getDistance() >= TOUCH_DISTANCE && cp.getAppliedImpulse() <= 0)
                continue;
            Collider& cx = x->ColliderAt(cp.m_index0);
            Collider& cy = y->ColliderAt(cp.m_index1);
            ColliderPair pair = ColliderPair::Of(cx, cy);
            // Bullet's normal points from body1 towards body0.
            Vector3 normal = FromBullet(cp.m_normalWorldOnB);
            if (pair.a != &cx)
                normal = -normal;
            Vector3 point =
                FromBullet((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
            int order = static_cast<int>(hits_.size());
            hits_.push_back({pair, point, normal, cp.getDistance(), order});
        }
    }
    // Manifolds come in a deterministic order; within a pair the hits keep it.
    std::sort(hits_.begin(), hits_.end(), [](const Hit& l, const Hit& r) {
        return l.pair < r.pair || (l.pair == r.pair && l.order < r.order);
    });
}

std::vector<ContactBegin> ContactTracker::Update(btDispatcher& dispatcher) {
    DropPairsOf(forgotten_, touching_);
    CollectHits(dispatcher);
    std::vector<ContactBegin> begins;
    now_.clear();
    for (auto run = hits_.begin(); run != hits_.end();) {
        auto end =
            std::find_if(run, hits_.end(), [&](const Hit& h) { return !(h.pair == run->pair); });
        now_.push_back(run->pair);
        if (!std::binary_search(touching_.begin(), touching_.end(), run->pair)) {
            ContactBegin& begin = begins.emplace_back(ContactBegin{run->pair, {}});
            begin.points.reserve(static_cast<std::size_t>(end - run));
            for (auto hit = run; hit != end; ++hit)
                begin.points.push_back(hit->ToContact());
        }
        run = end;
    }
    touching_.swap(now_);
    return begins;
}

}  // namespace engine
