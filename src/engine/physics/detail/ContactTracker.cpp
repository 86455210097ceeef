#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

std::vector<ContactBegin> ContactTracker::Update(btDispatcher& dispatcher) {
    DropPairsOf(forgotten_, touching_);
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
            hits_.push_back({pair, point, normal, cp.getDistance()});
        }
    }
    // Manifolds come in a deterministic order; the stable sort keeps it within a pair.
    std::stable_sort(hits_.begin(), hits_.end(),
                     [](const Hit& l, const Hit& r) { return l.pair < r.pair; });

    std::vector<ContactBegin> begins;
    now_.clear();
    for (const Hit& hit : hits_) {
        if (!now_.empty() && now_.back() == hit.pair) {
            if (!begins.empty() && begins.back().pair == hit.pair) {
                begins.back().points.push_back(hit.ToContact());
            }
            continue;
        }
        now_.push_back(hit.pair);
        if (!std::binary_search(touching_.begin(), touching_.end(), hit.pair)) {
            begins.push_back({hit.pair, {hit.ToContact()}});
        }
    }
    touching_.swap(now_);
    return begins;
}

}  // namespace engine
