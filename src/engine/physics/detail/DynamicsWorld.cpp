#include "engine/physics/detail/DynamicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ApartDispatcher.h"
#include "engine/physics/detail/DiscSweep.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

namespace {

// Passes of the clamping: stopping one body short can put it in another's way.
constexpr int PASSES = 4;

// The static and kinematic objects the broadphase holds within bounds, with their volumes in its
// tree, in the order its walk finds them.
class FixedCollector : public btBroadphaseAabbCallback {
  public:
    FixedCollector(btBroadphaseProxy* self, btOverlapFilterCallback* filter,
                   std::vector<DynamicsWorld::Fixed>& out)
        : self_(self), filter_(filter), out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (proxy == self_ || !object->isStaticOrKinematicObject() ||
            !object->hasContactResponse()) {
            return true;
        }
        if (filter_ &&
            !filter_->needBroadphaseCollision(self_, const_cast<btBroadphaseProxy*>(proxy))) {
            return true;
        }
        out_.push_back({object, static_cast<const btDbvtProxy*>(proxy)->leaf->volume, -1.0f});
        return true;
    }

  private:
    btBroadphaseProxy* self_;
    btOverlapFilterCallback* filter_;
    std::vector<DynamicsWorld::Fixed>& out_;
};

// Boxes that only share a face count as overlapping: 0..1 and 1..2 on an axis pass, since 1 > 1 is
// false.
bool Overlap(const btVector3& lo0, const btVector3& hi0, const btVector3& lo1,
             const btVector3& hi1) {
    for (int a = 0; a < 3; ++a) {
        if (lo0[a] > hi1[a] || lo1[a] > hi0[a])
            return false;
    }
    return true;
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

}  // namespace

// The shape type test is what makes ClampPair's cast to btCylinderShape valid, so it has to stay
// if the other conditions change.
bool DynamicsWorld::SweptByUs(const btRigidBody& body) {
    const PhysicsObject* object = PhysicsObject::Of(&body);
    return object && object->kind == PhysicsObject::Kind::Body && !object->compound &&
           object->parts.size() == 1 &&
           object->body->collisionDetectionMode() == CollisionDetectionMode::Continuous &&
           body.getCollisionShape()->getShapeType() == CYLINDER_SHAPE_PROXYTYPE;
}

// Bullet appends only non-static bodies to its list, so growth shows that the body went in, at the
// old count. With three bodies listed, a fourth gets index 3, while a static one gets -1.
void DynamicsWorld::addRigidBody(btRigidBody* body) {
    int count = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body);
    body->setUserIndex2(m_nonStaticRigidBodies.size() > count ? count : -1);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    // The index is used only if that slot holds this very body; a -1 or an index that no longer
    // fits leaves the list alone.
    int index = body->getUserIndex2();
    if (index >= 0 && index < m_nonStaticRigidBodies.size() &&
        m_nonStaticRigidBodies[index] == body) {
        // The same swap with the last one that Bullet's search-and-remove makes.
        int last = m_nonStaticRigidBodies.size() - 1;
        m_nonStaticRigidBodies.swap(index, last);
        m_nonStaticRigidBodies.pop_back();
        // Taking slot 1 out of four moves the body of slot 3 there, so its index becomes 1. If the
        // last body was removed, nothing moved.
        if (index < last)
            m_nonStaticRigidBodies[index]->setUserIndex2(index);
    }
    body->setUserIndex2(-1);
    // Goes past btDiscreteDynamicsWorld's own removal, which would search the list again.
    btCollisionWorld::removeCollisionObject(body);
}

bool DynamicsWorld::KeptApart(const btCollisionObject& x, const btCollisionObject& y) const {
    const PhysicsObject* a = PhysicsObject::Of(&x);
    const PhysicsObject* b = PhysicsObject::Of(&y);
    auto* dispatcher = static_cast<const ApartDispatcher*>(m_dispatcher1);
    return a && b && PhysicsObject::KeptApart(*a, *b, dispatcher->step());
}

// Stops `mover` (and `otherMover`, when the other object moves too) where they first touch.
bool DynamicsWorld::ClampPair(Mover& mover, btCollisionObject& other, Mover* otherMover) {
    // Sweeps the relative motion against a resting object: a mover going 2 behind another going 1
    // the same way is swept over 1. Both motions count only as far as earlier clamps left them.
    btVector3 motion = mover.motion * mover.fraction;
    if (otherMover)
        motion -= otherMover->motion * otherMover->fraction;
    DiscSweep::Hit hit;
    auto result =
        DiscSweep::Sweep(*static_cast<const btCylinderShape*>(mover.body->getCollisionShape()),
                         mover.body->getWorldTransform(), motion, *other.getCollisionShape(),
                         other.getWorldTransform(), hit);
    if (result != DiscSweep::Result::Hit)
        return false;
    // A graze, or a touch so late that the solver resolves what is left, is not stopped.
    float sink = -(1.0f - hit.fraction) * motion.dot(hit.normal);
    // The sink is how deep the rest of the motion would go along the normal. A head-on motion of
    // 0.1 hit at 0.4 sinks 0.06 and is stopped; hit at 0.96 it sinks 0.004 and goes on.
    if (sink <= ALLOWED_SINK)
        return false;
    // Still in each other's way after every pass: those two stay where they are.
    float keep = finalPass_ ? 0.0f : hit.fraction;
    // The sweep covered the already shortened motion, so the factors multiply: 0.5, then a hit at
    // 0.4 of that, leaves 0.2 of the whole. Both bodies take the same factor, which shortens their
    // relative motion to the touch.
    mover.fraction *= keep;
    if (otherMover)
        otherMover->fraction *= keep;
    return true;
}

bool DynamicsWorld::AllPassed(const Mover& mover) const {
    for (std::size_t f = mover.firstFixed; f < mover.endFixed; ++f) {
        if (!SameBits(fixed_[f].passedAt, mover.fraction))
            return false;
    }
    for (std::size_t n = mover.firstNeighbour; n < mover.endNeighbour; ++n) {
        const Neighbour& pair = neighbours_[n];
        if (!SameBits(pair.passedAt, mover.fraction) ||
            !SameBits(pair.otherPassedAt, movers_[pair.other].fraction)) {
            return false;
        }
    }
    return true;
}

// The broadphase's walk over its moving set and then its still set. The moving set holds the
// moving bodies and whatever was added or moved lately; while it holds no static or kinematic
// object, which are all the collector takes, it is passed over.
void DynamicsWorld::FindFixed(const btVector3& lo, const btVector3& hi,
                              btBroadphaseAabbCallback& collector) {
    if (!broadphase_ || movingSetHoldsFixed_) {
        getBroadphase()->aabbTest(lo, hi, collector);
        return;
    }
    struct Tester : btDbvt::ICollide {
        btBroadphaseAabbCallback& callback;
        explicit Tester(btBroadphaseAabbCallback& c) : callback(c) {}
        void Process(const btDbvtNode* leaf) override {
            callback.process(static_cast<btBroadphaseProxy*>(leaf->data));
        }
    } tester(collector);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    btDbvt& still = broadphase_->m_sets[1];
    still.collideTV(still.m_root, bounds, tester);
}

void DynamicsWorld::LookAtMovingSet() {
    broadphase_ = dynamic_cast<btDbvtBroadphase*>(getBroadphase());
    movingSetHoldsFixed_ = false;
    if (!broadphase_)
        return;
    struct Finder : btDbvt::ICollide {
        bool found = false;
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
            found |=
                static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        }
    } finder;
    btDbvt& moving = broadphase_->m_sets[0];
    if (moving.m_root)
        btDbvt::enumLeaves(moving.m_root, finder);
    movingSetHoldsFixed_ = finder.found;
}

void DynamicsWorld::ClampMotions(btScalar timeStep) {
    movers_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject() ||
            !body->getBroadphaseHandle()) {
            continue;
        }
        // Where Bullet's integration will take the origin (its rotation is not needed here).
        const btVector3& origin = body->getWorldTransform().getOrigin();
        btVector3 motion = (origin + body->getLinearVelocity() * timeStep) - origin;
        btVector3 lo, hi, lo1, hi1;
        body->getCollisionShape()->getAabb(body->getWorldTransform(), lo, hi);
        lo1 = lo + motion;
        hi1 = hi + motion;
        lo.setMin(lo1);
        hi.setMax(hi1);
        movers_.push_back({body, motion, lo, hi, 1.0f, SweptByUs(*body), 0, 0, 0, 0});
    }
    btOverlapFilterCallback* filter =
        getBroadphase()->getOverlappingPairCache()->getOverlapFilterCallback();
    FindMoverNeighbours(filter);
    LookAtMovingSet();
    fixed_.clear();
    for (int pass = 0; pass < PASSES; ++pass) {
        finalPass_ = pass == PASSES - 1;
        bool clamped = false;
        for (std::size_t a = 0; a < movers_.size(); ++a) {
            Mover& mover = movers_[a];
            if (!mover.swept || (pass > 0 && AllPassed(mover)))
                continue;
            // The bounds of the motion still to be made.
            btVector3 lo, hi;
            mover.body->getCollisionShape()->getAabb(mover.body->getWorldTransform(), lo, hi);
            btVector3 reach = mover.motion * mover.fraction;
            btVector3 lo1 = lo + reach, hi1 = hi + reach;
            lo.setMin(lo1);
            hi.setMax(hi1);
            if (pass == 0) {
                // Those within the whole motion's bounds, once: the tree's walk finds those
                // within smaller bounds in the same order, among them.
                mover.firstFixed = fixed_.size();
                FixedCollector collector(mover.body->getBroadphaseHandle(), filter, fixed_);
                FindFixed(mover.lo, mover.hi, collector);
                mover.endFixed = fixed_.size();
            }
            const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
            for (std::size_t f = mover.firstFixed; f < mover.endFixed; ++f) {
                Fixed& other = fixed_[f];
                if (SameBits(other.passedAt, mover.fraction))
                    continue;
                float before = mover.fraction;
                bool stopped =
                    Intersect(other.volume, bounds) && ClampPair(mover, *other.object, nullptr);
                other.passedAt = stopped ? -1.0f : before;
                clamped |= stopped;
            }
            for (std::size_t n = mover.firstNeighbour; n < mover.endNeighbour; ++n) {
                Neighbour& pair = neighbours_[n];
                Mover& other = movers_[pair.other];
                if (SameBits(pair.passedAt, mover.fraction) &&
                    SameBits(pair.otherPassedAt, other.fraction)) {
                    continue;
                }
                float before = mover.fraction, otherBefore = other.fraction;
                bool stopped =
                    Overlap(lo, hi, other.lo, other.hi) && ClampPair(mover, *other.body, &other);
                pair.passedAt = stopped ? -1.0f : before;
                pair.otherPassedAt = stopped ? -1.0f : otherBefore;
                clamped |= stopped;
            }
        }
        if (!clamped)
            break;
    }
}

// The bounds of what is left of a motion lie within those of the whole motion, so only movers
// whose whole motions' bounds meet can ever stop one another: found once per step by a sweep
// along x, and kept per swept mover in the order of the movers, the order in which the passes
// take them. A pair of swept movers belongs to the first of the two. Pairs that the filter
// turns away, or that are kept apart, stay so for the whole step.
void DynamicsWorld::FindMoverNeighbours(btOverlapFilterCallback* filter) {
    std::vector<std::pair<std::size_t, std::size_t>>& pairs = moverPairs_;
    pairs.clear();
    sorted_.clear();
    std::vector<std::size_t> unordered;  // bounds that do not sort (not a number): meet all
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        const Mover& m = movers_[i];
        if (std::isnan(m.lo.x()) || std::isnan(m.hi.x())) {
            unordered.push_back(i);
        } else {
            sorted_.push_back({{m.lo.x(), m.lo.y(), m.lo.z()}, {m.hi.x(), m.hi.y(), m.hi.z()}, i});
        }
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const Bounds& x, const Bounds& y) {
        return x.lo[0] < y.lo[0] || (x.lo[0] == y.lo[0] && x.mover < y.mover);
    });
    auto meet = [&](const Mover& mover, const Mover& other) {
        return (!filter || filter->needBroadphaseCollision(mover.body->getBroadphaseHandle(),
                                                           other.body->getBroadphaseHandle())) &&
               !KeptApart(*mover.body, *other.body);
    };
    auto add = [&](std::size_t x, std::size_t y) {
        const Mover& mx = movers_[x];
        const Mover& my = movers_[y];
        if (mx.swept && (!my.swept || x < y) && meet(mx, my))
            pairs.emplace_back(x, y);
        if (my.swept && (!mx.swept || y < x) && meet(my, mx))
            pairs.emplace_back(y, x);
    };
    for (std::size_t k = 0; k < sorted_.size(); ++k) {
        const Bounds& x = sorted_[k];
        for (std::size_t l = k + 1; l < sorted_.size(); ++l) {
            const Bounds& y = sorted_[l];
            if (y.lo[0] > x.hi[0])
                break;
            if (x.lo[0] > y.hi[0] || x.lo[1] > y.hi[1] || y.lo[1] > x.hi[1] || x.lo[2] > y.hi[2] ||
                y.lo[2] > x.hi[2]) {
                continue;
            }
            add(x.mover, y.mover);
        }
    }
    for (std::size_t x : unordered) {
        for (std::size_t y = 0; y < movers_.size(); ++y) {
            bool counted =
                std::find(unordered.begin(), unordered.end(), y) != unordered.end() && y < x;
            if (y != x && !counted &&
                Overlap(movers_[x].lo, movers_[x].hi, movers_[y].lo, movers_[y].hi))
                add(x, y);
        }
    }
    // Each mover's neighbours in the movers' order: counted, placed, then sorted in place.
    for (Mover& mover : movers_)
        mover.firstNeighbour = mover.endNeighbour = 0;
    for (const auto& pair : pairs)
        ++movers_[pair.first].endNeighbour;
    std::size_t n = 0;
    for (Mover& mover : movers_) {
        std::size_t count = mover.endNeighbour;
        mover.firstNeighbour = mover.endNeighbour = n;
        n += count;
    }
    neighbours_.resize(pairs.size());
    for (const auto& [owner, other] : pairs)
        neighbours_[movers_[owner].endNeighbour++] = {other, -1.0f, -1.0f};
    for (const Mover& mover : movers_) {
        std::sort(neighbours_.begin() + static_cast<std::ptrdiff_t>(mover.firstNeighbour),
                  neighbours_.begin() + static_cast<std::ptrdiff_t>(mover.endNeighbour),
                  [](const Neighbour& x, const Neighbour& y) { return x.other < y.other; });
    }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

void DynamicsWorld::updateAabbs() {
    // When refreshing everything is asked for, static objects count too, and only Bullet's full
    // walk reaches them.
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    active_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (m_nonStaticRigidBodies[i]->isActive())
            active_.push_back(m_nonStaticRigidBodies[i]);
    }
    std::sort(active_.begin(), active_.end(), [](const btRigidBody* a, const btRigidBody* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    for (btRigidBody* body : active_)
        updateSingleAabb(body);
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    ClampMotions(timeStep);
    // Bullet integrates the velocities over the whole step: hand it the share of them that
    // reaches the touch, and give the full velocities back for the next step's contact.
    saved_.clear();
    auto& saved = saved_;
    for (const Mover& mover : movers_) {
        if (mover.fraction >= 1.0f)
            continue;
        saved.push_back(
            {mover.body, mover.body->getLinearVelocity(), mover.body->getAngularVelocity()});
        // At velocity 10, a step of 0.02 and a fraction of 0.25, the body is integrated at 2.5 and
        // moves 0.05 instead of 0.2. The spin is cut by the same share.
        mover.body->setLinearVelocity(saved.back().linear * mover.fraction);
        mover.body->setAngularVelocity(saved.back().angular * mover.fraction);
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (const Saved& s : saved) {
        s.body->setLinearVelocity(s.linear);
        s.body->setAngularVelocity(s.angular);
    }
}

}  // namespace engine
