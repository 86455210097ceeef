/*
 * Collects the collider pairs overlapping in this step and compares them with the previous step's.
 * Add files an object in the volume tree or in the slot lists, and Remove relies on the same leaf
 * and body state to take it out again. Update gathers hits from both routes into one list, makes
 * it sorted and unique, derives exits and enters, and keeps it as the baseline for the next call.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

namespace {

// Collects every collider that overlaps one trigger.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
  public:
    OverlapCollector(PhysicsObject& trigger, const PairFilter& filter,
                     std::vector<ColliderPair>& out)
        : trigger_(trigger), filter_(filter), out_(out) {}

    // Objects without a PhysicsObject behind them are skipped before the filter sees them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = PhysicsObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return other && filter_.CanOverlap(trigger_, *other);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        if (cp.getDistance() > 0)
            return 0;  // Bullet also reports near misses
        // Bullet may pass the trigger as either wrapper, so the other side's child index must be
        // chosen to match; it picks the right collider out of a compound.
        bool triggerFirst = w0->getCollisionObject() == trigger_.object.get();
        const btCollisionObjectWrapper* other = triggerFirst ? w1 : w0;
        PhysicsObject* object = PhysicsObject::Of(other->getCollisionObject());
        Collider& collider = object->ColliderAt(triggerFirst ? index1 : index0);
        // This runs for each contact point, so one pair can be added several times; Update removes
        // the repeats.
        out_.push_back(ColliderPair::Of(*trigger_.parts.front().collider, collider));
        return 0;
    }

  private:
    PhysicsObject& trigger_;
    const PairFilter& filter_;
    std::vector<ColliderPair>& out_;
};

// Only gathers the candidates, so the narrow phase runs after the tree walk has ended. The leaf
// data is the object pointer stored by Add.
class VolumeCollector : public btDbvt::ICollide {
  public:
    explicit VolumeCollector(std::vector<PhysicsObject*>& out) : out_(out) {}
    void Process(const btDbvtNode* leaf) override {
        out_.push_back(static_cast<PhysicsObject*>(leaf->data));
    }

  private:
    std::vector<PhysicsObject*>& out_;
};

}  // namespace

TriggerTracker::TriggerTracker()
    : probes_(&PhysicsObject::probeSlot), attached_(&PhysicsObject::attachedSlot) {}

TriggerTracker::~TriggerTracker() = default;

// The bounds Bullet's contactTest looks up for the trigger.
btDbvtVolume TriggerTracker::BoundsOf(const PhysicsObject& trigger) {
    btVector3 lo, hi;
    trigger.object->getCollisionShape()->getAabb(trigger.object->getWorldTransform(), lo, hi);
    return btDbvtVolume::FromMM(lo, hi);
}

void TriggerTracker::Add(PhysicsObject& object) {
    if (object.kind == PhysicsObject::Kind::Trigger && !object.HasBody()) {
        object.volumeLeaf = volumes_.insert(BoundsOf(object), &object);
        return;
    }
    // Static colliders without a body are not tracked at all. A trigger on a body goes into both
    // lists: as a probe it can meet the bodiless triggers, and as an attached trigger it is tested
    // against the world.
    if (!object.HasBody())
        return;
    probes_.Add(object);
    if (object.kind == PhysicsObject::Kind::Trigger)
        attached_.Add(object);
}

void TriggerTracker::Remove(PhysicsObject& object) {
    // A leaf exists only for a bodiless trigger, so it tells which structure holds the object.
    if (object.volumeLeaf) {
        volumes_.remove(object.volumeLeaf);
        object.volumeLeaf = nullptr;
        return;
    }
    if (!object.HasBody())
        return;
    probes_.Remove(object);
    if (object.kind == PhysicsObject::Kind::Trigger)
        attached_.Remove(object);
}

void TriggerTracker::Moved(PhysicsObject& trigger) {
    if (trigger.volumeLeaf) {
        btDbvtVolume bounds = BoundsOf(trigger);
        volumes_.update(trigger.volumeLeaf, bounds);
    }
}

// The triggers without a body whose bounds meet the probe's broadphase bounds: those a
// contactTest of each trigger would have tested it against.
void TriggerTracker::TestVolumesMet(btCollisionWorld& world, PhysicsObject& probe,
                                    const PairFilter& filter) {
    auto* proxy = static_cast<btDbvtProxy*>(probe.object->getBroadphaseHandle());
    // A probe with no broadphase entry has no bounds to look up, so it meets nothing.
    if (!proxy || !proxy->leaf)
        return;
    met_.clear();
    VolumeCollector collector(met_);
    volumes_.collideTV(volumes_.m_root, proxy->leaf->volume, collector);
    for (PhysicsObject* trigger : met_) {
        // The filter is asked here because contactPairTest, unlike contactTest, does not call
        // needsCollision.
        if (!filter.CanOverlap(*trigger, probe))
            continue;
        OverlapCollector overlaps(*trigger, filter, now_);
        world.contactPairTest(trigger->object.get(), probe.object.get(), overlaps);
    }
}

TriggerChanges TriggerTracker::Update(btCollisionWorld& world, const PairFilter& filter) {
    // Dropping these pairs before the comparison means a collider that left the world causes no
    // exit event.
    DropPairsOf(forgotten_, inside_);
    // Compacting closes the empty slots, which lets the loops below use the pointers without a
    // null check.
    probes_.Compact();
    attached_.Compact();
    now_.clear();
    for (PhysicsObject* trigger : attached_.items()) {
        OverlapCollector collector(*trigger, filter, now_);
        world.contactTest(trigger->object.get(), collector);
    }
    if (volumes_.m_root) {
        for (PhysicsObject* probe : probes_.items())
            TestVolumesMet(world, *probe, filter);
    }
    // set_difference needs both lists in order, and the repeated pairs must go or they would show
    // up as repeated enters.
    std::sort(now_.begin(), now_.end());
    now_.erase(std::unique(now_.begin(), now_.end()), now_.end());

    TriggerChanges changes;
    // If the last step held pairs P and Q and this one holds Q and R, P is an exit and R an enter.
    std::set_difference(inside_.begin(), inside_.end(), now_.begin(), now_.end(),
                        std::back_inserter(changes.exits));
    std::set_difference(now_.begin(), now_.end(), inside_.begin(), inside_.end(),
                        std::back_inserter(changes.enters));
    // The new list becomes the baseline, and the old one's storage is reused by the next Update.
    inside_.swap(now_);
    return changes;
}

}  // namespace engine
