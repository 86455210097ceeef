#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Collects every object that overlaps one trigger.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
  public:
    OverlapCollector(PhysicsObject& trigger, const PairFilter& filter,
                     std::vector<ColliderPair>& out)
        : trigger_(trigger), filter_(filter), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = PhysicsObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return other && filter_.CanOverlap(trigger_, *other);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        if (cp.getDistance() > 0)
            return 0;  // Bullet also reports near misses
        bool triggerFirst = w0->getCollisionObject() == trigger_.object.get();
        const btCollisionObjectWrapper* other = triggerFirst ? w1 : w0;
        PhysicsObject* object = PhysicsObject::Of(other->getCollisionObject());
        Collider& collider = object->ColliderAt(triggerFirst ? index1 : index0);
        out_.push_back(ColliderPair::Of(*trigger_.parts.front().collider, collider));
        return 0;
    }

  private:
    PhysicsObject& trigger_;
    const PairFilter& filter_;
    std::vector<ColliderPair>& out_;
};

}  // namespace

TriggerChanges TriggerTracker::Update(btCollisionWorld& world,
                                      const std::vector<PhysicsObject*>& triggers,
                                      const PairFilter& filter) {
    now_.clear();
    for (PhysicsObject* trigger : triggers) {
        OverlapCollector collector(*trigger, filter, now_);
        world.contactTest(trigger->object.get(), collector);
    }
    std::sort(now_.begin(), now_.end());
    now_.erase(std::unique(now_.begin(), now_.end()), now_.end());

    TriggerChanges changes;
    std::set_difference(inside_.begin(), inside_.end(), now_.begin(), now_.end(),
                        std::back_inserter(changes.exits));
    std::set_difference(now_.begin(), now_.end(), inside_.begin(), inside_.end(),
                        std::back_inserter(changes.enters));
    inside_.swap(now_);
    return changes;
}

void TriggerTracker::Forget(const Collider& collider) {
    std::erase_if(inside_, [&](const ColliderPair& p) { return p.Involves(collider); });
}

}  // namespace engine
