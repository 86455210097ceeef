#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ApartDispatcher.h"
#include "engine/physics/detail/BroadphasePairs.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/CylinderBoxAlgorithm.h"
#include "engine/physics/detail/DebugLineDrawer.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/HitCollectors.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/MaterialCombiner.h"
#include "engine/physics/detail/ObjectFactory.h"
#include "engine/physics/detail/OverlapFilter.h"
#include "engine/physics/detail/PartPlacement.h"
#include "engine/physics/detail/PhysicsEvents.h"
#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/ProxyPairCache.h"
#include "engine/physics/detail/ShapeFactory.h"
#include "engine/physics/detail/SlotList.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace engine {

namespace {

// The world pose of the transform `object` follows, derived anew only when that transform or
// one of its parents changed since it was last derived.
const Pose& OwnerPose(PhysicsObject& object, const Transform& transform) {
    // ownerSeen holds the stamp count at the time of deriving, so the cached pose serves until the
    // chain carries a later stamp. StandsAsPlaced reads the same mark: once this has run, the
    // transform counts as seen, and the caller must put the new pose to use.
    if (transform.ChainStamp() > object.ownerSeen) {
        object.owner = Pose::World(transform);
        object.ownerSeen = Transform::StampCount();
    }
    return object.owner;
}

// Bitwise, so that a value that compares equal but is not the same (-0 and 0) counts as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    // T must have no padding, whose bytes would be compared too. A NaN with the same bits counts
    // as unchanged.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether a static collider or a trigger stands, and is shaped, as it was last placed (its
// transform, parents and centre unchanged since): then there is nothing to bring up to date.
bool StandsAsPlaced(const PhysicsObject& object, const Collider& collider) {
    // Same scale since it was placed: the same fields give the same shape.
    return collider.gameObject().transform().ChainStamp() <= object.ownerSeen &&
           SameBits(collider.center(), object.ownerCenter) &&
           SameBits(collider.ShapeFieldValues(), object.ownerShape);
}

// Whether the object no longer stands for what its colliders are: one changed layer, or became a
// trigger or stopped being one. Then it is built anew.
bool KindChanged(const PhysicsObject& body) {
    return body.body->gameObject().layer() != body.layer ||
           std::any_of(body.parts.begin(), body.parts.end(),
                       [](const auto& p) { return p.collider->isTrigger(); });
}
// The same for a loose object, whose one collider is its owner too.
bool KindChanged(const PhysicsObject& loose, const Collider& owner) {
    bool trigger = loose.kind == PhysicsObject::Kind::Trigger;
    return owner.gameObject().layer() != loose.layer || owner.isTrigger() != trigger;
}

}  // namespace

struct PhysicsWorld::Bullet {
    long step = 0;  // steps taken
    // The last group number given out; KeepApart increments before use, so groups start at 1.
    int apartGroups = 0;
    // When groups kept apart may touch again: the steps they begin with.
    struct ApartEnd {
        long step;
        int group;
    };
    std::vector<ApartEnd> apartEnds;
    LayerMatrix layers;
    PairFilter filter{layers};
    OverlapFilter overlapFilter{filter, step};
    btDefaultCollisionConfiguration configuration;
    ApartDispatcher dispatcher{&configuration, step};
    ProxyPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    ContactTracker contacts;
    TriggerTracker triggers;

    // In the order they entered: objects are built in this order, which keeps runs alike.
    SlotList<Collider> colliders{&Collider::worldSlot_};
    SlotList<Rigidbody> bodies{&Rigidbody::worldSlot_};
    SlotList<PhysicsObject> objects{&PhysicsObject::slot};
    SlotList<PhysicsObject> bodyObjects{&PhysicsObject::bodySlot};  // the Body ones of objects
    // Built or checked before the next step; only what changed is looked at.
    std::vector<Rigidbody*> pendingBodies;
    std::vector<Collider*> pendingColliders;
    // Objects to be placed again: new, or a field, layer or transform of their colliders or body
    // changed.
    std::vector<PhysicsObject*> changed;
    // What the pose sync looks at, kept between syncs (a query syncs too, many times a frame).
    std::vector<PhysicsObject*> toSync;
    std::size_t lastSynced = 0;

    // The upcast gives null for an object that is no rigid body, so callers make sure of the kind
    // first.
    btRigidBody* RigidOf(PhysicsObject& object) { return btRigidBody::upcast(object.object.get()); }

    template <class T>
    static void Unmark(std::vector<T*>& pending, T& item) {
        if (item.buildPending_) {
            item.buildPending_ = false;
            std::erase(pending, &item);
        }
    }
    void Unchange(PhysicsObject& object) {
        if (object.changePending) {
            object.changePending = false;
            std::erase(changed, &object);
        }
    }

    // The pending items in the order they entered the world, unmarked.
    template <class T>
    static std::vector<T*> TakeInOrder(std::vector<T*>& pending, const SlotList<T>& list) {
        std::vector<T*> taken;
        // The swap leaves the pending list empty, so marks made while the taken items are being
        // built collect there for the next round and do not disturb the caller's loop.
        taken.swap(pending);
        std::sort(taken.begin(), taken.end(),
                  [&](const T* x, const T* y) { return list.slotOf(*x) < list.slotOf(*y); });
        // Cleared before the first one is built, so that building an item can mark it or another
        // one again.
        for (T* item : taken)
            item->buildPending_ = false;
        return taken;
    }
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    InstallMaterialCombiner();
    CylinderBoxAlgorithm::Register(bullet_->dispatcher);
    // Installed before the first object enters, so that no pair is made without passing the
    // filter.
    bullet_->pairs.setOverlapFilterCallback(&bullet_->overlapFilter);
    bullet_->world.setGravity(ToBullet(gravity_));
    // Static objects are refreshed by hand when game code moves them.
    bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Comes first, while the components still point to this world and its lists are whole.
    // Components can outlive the world, so their pointers to it are then cleared and a later
    // OnDisable does not call into it.
    DestroyAll();
    for (Collider* collider : bullet_->colliders.items()) {
        if (collider)
            collider->world_ = nullptr;
    }
    for (Rigidbody* body : bullet_->bodies.items()) {
        if (body)
            body->world_ = nullptr;
    }
}

// Registration -----------------------------------------------------------------------------

void PhysicsWorld::MarkForBuild(Rigidbody& body) {
    // A body already waiting is not added twice, and one outside this world is ignored, so callers
    // need not check either.
    if (body.world_ == this && !body.buildPending_) {
        body.buildPending_ = true;
        bullet_->pendingBodies.push_back(&body);
    }
}

void PhysicsWorld::MarkForBuild(Collider& collider) {
    if (collider.world_ == this && !collider.buildPending_) {
        collider.buildPending_ = true;
        bullet_->pendingColliders.push_back(&collider);
    }
}

// A body leaving changes what its colliders are: statics or triggers without it. (One entering
// makes them its parts or triggers on it as it is built: see BuildBody.)
void PhysicsWorld::MarkCollidersUnder(Rigidbody& body) {
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>())
        MarkForBuild(*collider);
}

void PhysicsWorld::MarkChanged(PhysicsObject& object) {
    if (!object.changePending) {
        object.changePending = true;
        bullet_->changed.push_back(&object);
    }
}

// One not built yet is looked at when it is.
void PhysicsWorld::Changed(Collider& collider) {
    if (collider.world_ == this && collider.object_)
        MarkChanged(*collider.object_);
}

void PhysicsWorld::Changed(Rigidbody& body) {
    if (body.world_ == this && body.object_)
        MarkChanged(*body.object_);
}

void PhysicsWorld::Add(Collider& collider) {
    collider.world_ = this;
    bullet_->colliders.Add(collider);
    MarkForBuild(collider);
    // A solid collider becomes part of its body, so the body must compare its parts again.
    if (Rigidbody* body = collider.attachedRigidbody())
        MarkForBuild(*body);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The trackers drop the collider before its object goes. If it was part of a body, Destroy
    // takes the whole body's object down and marks the body, which is then built again from the
    // parts that remain.
    bullet_->contacts.Forget(collider);
    bullet_->triggers.Forget(collider);
    if (collider.object_)
        Destroy(*collider.object_);
    // Must follow Destroy, which has just marked this collider for building; otherwise a pointer
    // to it would stay in the pending list.
    Bullet::Unmark(bullet_->pendingColliders, collider);
    bullet_->colliders.Remove(collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.world_ = this;
    bullet_->bodies.Add(body);
    MarkForBuild(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.object_)
        Destroy(*body.object_);
    // Destroy marked the solid parts; this also reaches triggers riding on the body, which have
    // objects of their own.
    MarkCollidersUnder(body);
    // After Destroy, which marks the body as well.
    Bullet::Unmark(bullet_->pendingBodies, body);
    bullet_->bodies.Remove(body);
    body.world_ = nullptr;
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
    // Destroy marks the body and its parts, so the next sync builds them; until then the body has
    // no object.
    if (body.object_)
        Destroy(*body.object_);
}

bool PhysicsWorld::Contains(const Collider& collider) const {
    // False between Add and the first sync, when the collider is registered but not yet built.
    return collider.world_ == this && collider.object_;
}

std::size_t PhysicsWorld::objectsLastSynced() const {
    return bullet_->lastSynced;
}

const PhysicsObject* PhysicsWorld::ObjectOf(const Collider& collider) {
    return collider.object_;
}

void PhysicsWorld::Clear(Scene&) {
    // Drops only the remembered contacts and overlaps; components stay registered and objects stay
    // in Bullet.
    bullet_->contacts.Clear();
    bullet_->triggers.Clear();
}

// Building objects -------------------------------------------------------------------------

void PhysicsWorld::Insert(std::unique_ptr<PhysicsObject> object) {
    if (object->kind == PhysicsObject::Kind::Trigger) {
        bullet_->world.addCollisionObject(object->object.get());
    } else {
        bullet_->world.addRigidBody(bullet_->RigidOf(*object));
    }
    // Placed anew at the next sync, then again only when it changes.
    for (auto& part : object->parts) {
        part.collider->object_ = object.get();
        part.collider->transform().Watch(*part.collider);
    }
    bullet_->triggers.Add(*object);
    if (object->kind == PhysicsObject::Kind::Body) {
        bullet_->bodyObjects.Add(*object);
        object->body->transform().Watch(*object->body);
    }
    MarkChanged(*object);
    bullet_->objects.Add(*object.release());
}

void PhysicsWorld::Destroy(PhysicsObject& object) {
    std::unique_ptr<PhysicsObject> owned(&object);
    bullet_->Unchange(object);
    bullet_->objects.Remove(object);
    bullet_->triggers.Remove(object);
    if (object.kind == PhysicsObject::Kind::Body) {
        bullet_->bodyObjects.Remove(object);
        object.body->Detach();
        MarkForBuild(*object.body);
        object.body->transform().Unwatch(*object.body);
    }
    if (object.kind == PhysicsObject::Kind::Trigger) {
        bullet_->world.removeCollisionObject(object.object.get());
    } else {
        bullet_->world.removeRigidBody(bullet_->RigidOf(object));
    }
    for (auto& part : object.parts) {
        part.collider->object_ = nullptr;
        part.collider->transform().Unwatch(*part.collider);
        MarkForBuild(*part.collider);
    }
}

void PhysicsWorld::DestroyAll() {
    const auto& objects = bullet_->objects.items();
    // Walks by index and skips empty slots; the gaps are closed once at the end.
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (objects[i])
            Destroy(*objects[i]);
    }
    bullet_->objects.Compact();
    bullet_->bodyObjects.Compact();
}

void PhysicsWorld::BuildObjects() {
    // Bodies first, then loose colliders, each in entry order; building one may take another
    // down to build it anew, so repeat until nothing is waiting.
    std::vector<Collider*> looked;
    while (!bullet_->pendingBodies.empty() || !bullet_->pendingColliders.empty()) {
        for (Rigidbody* body : Bullet::TakeInOrder(bullet_->pendingBodies, bullet_->bodies))
            BuildBody(*body);
        for (Collider* collider :
             Bullet::TakeInOrder(bullet_->pendingColliders, bullet_->colliders)) {
            BuildLoose(*collider);
            looked.push_back(collider);
        }
    }
    // A collider still left out (its body is away): it touches afresh when it comes back.
    for (Collider* collider : looked) {
        if (collider->world_ == this && !collider->object_) {
            bullet_->contacts.Forget(*collider);
            bullet_->triggers.Forget(*collider);
        }
    }
}
void PhysicsWorld::BuildBody(Rigidbody& body) {
    std::vector<Collider*> parts;
    for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>()) {
        if (c->world_ != this || c->attachedRigidbody() != &body)
            continue;
        if (c->isTrigger())
            MarkForBuild(*c);  // to ride on the body
        else
            parts.push_back(c);
    }
    if (PhysicsObject* current = body.object_) {
        bool same = current->parts.size() == parts.size() &&
                    std::equal(parts.begin(), parts.end(), current->parts.begin(),
                               [](Collider* c, const auto& part) { return c == part.collider; });
        if (same)
            return;
        Destroy(*current);
    }
    for (Collider* c : parts) {
        if (c->object_)
            Destroy(*c->object_);
    }
    auto object = ObjectFactory::Body(body, parts);
    object->apart = {body.apartGroup_, body.apartUntilStep_};
    // Mass first: Bullet files a body as static or moving when it is added.
    body.Attach(*this, *object, *bullet_->RigidOf(*object));
    Insert(std::move(object));
}

// A collider that is not a solid part of a body: a static collider or a trigger.
void PhysicsWorld::BuildLoose(Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    bool bodyAway = body && body->world_ != this;
    PhysicsObject* current = collider.object_;
    if (!collider.isTrigger() && body)
        return;  // a part of its body, or waiting for it
    if (bodyAway) {
        if (current)
            Destroy(*current);
        return;
    }
    auto kind = collider.isTrigger() ? PhysicsObject::Kind::Trigger : PhysicsObject::Kind::Static;
    if (current && current->kind == kind && current->body == body)
        return;
    if (current)
        Destroy(*current);
    Insert(collider.isTrigger() ? ObjectFactory::Trigger(collider, body)
                                : ObjectFactory::Static(collider));
}

// Keeping up with the scene ----------------------------------------------------------------

void PhysicsWorld::Sync() {
    // Closes the gaps that removed items left before the lists are walked.
    bullet_->colliders.Compact();
    bullet_->bodies.Compact();
    bullet_->objects.Compact();
    bullet_->bodyObjects.Compact();
    BuildObjects();
    SyncPoses();
}

const std::vector<PhysicsObject*>& PhysicsWorld::ObjectsToSync() {
    std::vector<PhysicsObject*>& taken = bullet_->toSync;
    taken.swap(bullet_->changed);
    bullet_->changed.clear();
    for (PhysicsObject* object : taken)
        object->changePending = false;
    // In the order they entered, which keeps runs alike. Bodies moved by the step come in that
    // order already.
    const auto& objects = bullet_->objects;
    auto entered = [&](const PhysicsObject* x, const PhysicsObject* y) {
        return objects.slotOf(*x) < objects.slotOf(*y);
    };
    if (!std::is_sorted(taken.begin(), taken.end(), entered))
        std::sort(taken.begin(), taken.end(), entered);
    return taken;
}

void PhysicsWorld::SyncPoses() {
    std::vector<PhysicsObject*> stale;  // to be built anew
    const std::vector<PhysicsObject*>& objects = ObjectsToSync();
    bullet_->lastSynced = objects.size();
    for (PhysicsObject* object : objects) {
        if (object->kind == PhysicsObject::Kind::Body) {
            if (KindChanged(*object) || !SyncBody(*object))
                stale.push_back(object);
            continue;
        }
        const Collider& owner = *object->parts.front().collider;
        if (KindChanged(*object, owner)) {
            stale.push_back(object);
        } else if (!StandsAsPlaced(*object, owner)) {
            PlaceLoose(*object);
        }
    }
    for (PhysicsObject* object : stale)
        Destroy(*object);
    BuildObjects();
}

void PhysicsWorld::SetShape(PhysicsObject& object, std::size_t index) {
    auto& part = object.parts[index];
    // The old shape may be gone after this assignment, so Bullet must be pointed at the new one
    // before it next looks at the object.
    part.shape = ShapeFactory::Create(part.spec);
    if (object.compound) {
        object.compound->getChildList()[index].m_childShape = part.shape.get();
        // The offset is unchanged, but the call is needed: it makes the compound work out its
        // bounds again from the new child shape.
        object.compound->updateChildTransform(static_cast<int>(index),
                                              ToBullet(part.offset.position, part.offset.rotation));
    } else {
        object.object->setCollisionShape(part.shape.get());
    }
}

// False when the body must be built anew.
bool PhysicsWorld::SyncBody(PhysicsObject& object) {
    Rigidbody& body = *object.body;
    btRigidBody& rigid = *bullet_->RigidOf(object);
    const Pose pose = OwnerPose(object, body.transform());
    if (!(pose == object.synced)) {
        btTransform t = ToBullet(pose.position, pose.rotation);
        if (object.motion) {
            object.motion->setWorldTransform(t);
        } else {
            rigid.setInterpolationWorldTransform(t);  // a teleport, not a motion
        }
        rigid.setWorldTransform(t);
        object.synced = pose;
        bullet_->world.updateSingleAabb(&rigid);
    }
    bool reshaped = false;
    for (std::size_t i = 0; i < object.parts.size(); ++i) {
        auto& part = object.parts[i];
        const Collider& collider = *part.collider;
        std::optional<PhysicsObject::Part::Inputs> inputs;
        if (&collider.gameObject() == &body.gameObject()) {
            inputs = {pose.scale, collider.center(), collider.ShapeFieldValues()};
            if (part.placedFrom && SameBits(*part.placedFrom, *inputs))
                continue;
        }
        part.placedFrom = inputs;
        PartPlacement placement = PartPlacement::InBody(collider, body.transform(), pose);
        if (!(placement.pose == part.offset)) {
            part.offset = placement.pose;
            if (!object.compound)
                return false;  // a lone part at the origin has no compound
            object.compound->updateChildTransform(
                static_cast<int>(i), ToBullet(part.offset.position, part.offset.rotation));
            reshaped = true;
        }
        if (!(placement.spec == part.spec)) {
            part.spec = placement.spec;
            SetShape(object, i);
            reshaped = true;
        }
    }
    if (reshaped) {
        body.ApplyShape();
        bullet_->world.updateSingleAabb(&rigid);
    }
    return true;
}

void PhysicsWorld::SyncLoose(PhysicsObject& object) {
    if (!StandsAsPlaced(object, *object.parts.front().collider))
        PlaceLoose(object);
}

void PhysicsWorld::PlaceLoose(PhysicsObject& object) {
    auto& part = object.parts.front();
    object.ownerCenter = part.collider->center();
    object.ownerShape = part.collider->ShapeFieldValues();
    PartPlacement placement =
        PartPlacement::InWorld(*part.collider, OwnerPose(object, part.collider->transform()));
    bool moved = !(placement.pose == object.synced);
    bool reshaped = !(placement.spec == part.spec);
    if (!moved && !reshaped)
        return;
    btTransform t = ToBullet(placement.pose.position, placement.pose.rotation);
    if (moved && object.kind == PhysicsObject::Kind::Static && !object.motion) {
        // Bullet only carries kinematic bodies that were added as such.
        btRigidBody* rigid = bullet_->RigidOf(object);
        bullet_->world.removeRigidBody(rigid);
        ObjectFactory::MakeKinematic(object);
        bullet_->world.addRigidBody(rigid);
    }
    if (object.motion)
        object.motion->setWorldTransform(t);
    object.object->setWorldTransform(t);
    object.synced = placement.pose;
    if (reshaped) {
        part.spec = placement.spec;
        SetShape(object, 0);
    }
    bullet_->world.updateSingleAabb(object.object.get());
    bullet_->triggers.Moved(object);
}

void PhysicsWorld::WriteBack() {
    for (PhysicsObject* object : bullet_->bodyObjects.items()) {
        // A kinematic body follows its transform, so there is nothing to write back.
        if (!object || object->body->isKinematic())
            continue;
        Transform& transform = object->body->transform();
        const btTransform& t = object->object->getWorldTransform();
        transform.SetPositionAndRotation(FromBullet(t.getOrigin()), FromBullet(t.getRotation()));
        // Derived from the transform again instead of taken from Bullet, because the way through a
        // parent and back can round. SyncBody compares with exactly this value, so the write
        // itself is not mistaken for a teleport.
        object->synced = OwnerPose(*object, transform);
    }
}

// The step ---------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(Scene&, float dt) {
    Sync();
    // Runs before the step is counted, as it reckons the coming step as step + 1.
    PairApartBodiesAgain();
    for (PhysicsObject* object : bullet_->bodyObjects.items()) {
        if (!object)
            continue;
        object->body->PrepareStep(dt);
        // Kept for the contact events, since the solver will have changed the velocity by the time
        // they are told.
        object->velocityBefore = object->body->velocity();
    }
    // Counted before Bullet runs, because the overlap filter and the dispatcher refer to this
    // number during the step.
    ++bullet_->step;
    // With 0 substeps Bullet takes dt as one whole step, without splitting it or saving up a
    // remainder.
    bullet_->world.stepSimulation(dt, 0);
    WriteBack();
    // Triggers on bodies have objects of their own, which the step did not carry along. They are
    // moved after WriteBack so that overlaps are tested where the bodies are now.
    for (PhysicsObject* trigger : bullet_->triggers.attached()) {
        if (trigger)
            SyncLoose(*trigger);
    }
    std::vector<ContactBegin> begins = bullet_->contacts.Update(bullet_->dispatcher);
    TriggerChanges changes = bullet_->triggers.Update(bullet_->world, bullet_->filter);
    // Last, because the game code it calls may move, add or remove things; contacts and trigger
    // changes have been gathered by then.
    PhysicsEvents(*this, begins, changes).Deliver();
}

// Queries ----------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty())
        return false;
    // Query sorts by distance, so the first hit is the nearest.
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    return Query(ray, 0.0f, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    int layerMask,
                                                    QueryTriggerInteraction triggers) {
    // A negative radius counts as 0, which makes the query a plain ray.
    return Query(ray, std::max(radius, 0.0f), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::Query(const Ray& ray, float radius, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    // With unit length, the distances along the ray are in world units. A direction without length
    // hits nothing and returns before the sync.
    Ray unit{ray.origin, math::Normalized(ray.direction)};
    if (unit.direction == math::ZERO)
        return {};
    Sync();
    float length = QueryLength(unit, radius, maxDistance);
    if (length <= 0.0f)
        return {};
    QueryFilter filter{layerMask,
                       triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers)};
    btVector3 from = ToBullet(unit.origin);
    btVector3 to = ToBullet(unit.GetPoint(length));
    std::vector<RaycastHit> hits;
    if (radius == 0.0f) {
        RayHitCollector collector(unit, length, filter);
        bullet_->world.rayTest(from, to, collector);
        hits = std::move(collector.hits);
    } else {
        btSphereShape sphere(radius);
        btTransform start(btQuaternion::getIdentity(), from);
        btTransform end(btQuaternion::getIdentity(), to);
        // A passing object that is never added to the world; it gives contactTest the sphere at
        // its start.
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(start);
        // Bullet's sweep misses what the sphere overlaps where it starts, so those hits are
        // gathered separately and handed to the sweep's collector.
        StartOverlapCollector overlaps(probe, unit.direction, filter);
        bullet_->world.contactTest(&probe, overlaps);
        SweepHitCollector collector(length, filter, overlaps.hits);
        bullet_->world.convexSweepTest(&sphere, start, end, collector);
        hits = std::move(overlaps.hits);
        hits.insert(hits.end(), collector.hits.begin(), collector.hits.end());
    }
    // Stable, so hits at equal distance keep their order, with start overlaps ahead of sweep hits.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

// The query's length, cut where it leaves the world's bounds (so an unlimited ray keeps its
// precision).
float PhysicsWorld::QueryLength(const Ray& ray, float radius, float maxDistance) const {
    btVector3 lo, hi;
    bullet_->broadphase.getBroadphaseAabb(lo, hi);
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float d = ray.direction[axis];
        float o = ray.origin[axis];
        // The bounds grow by the radius, since a sphere can touch something inside while its
        // centre is outside.
        float min = lo[axis] - radius;
        float max = hi[axis] + radius;
        if (d == 0.0f) {
            // Parallel to this pair of planes and outside them, the ray never enters the bounds; 0
            // makes Query return no hits.
            if (o < min || o > max)
                return 0.0f;
            continue;
        }
        // Distance to the plane the ray leaves through on this axis; the nearest one counts. From
        // x = 0 along +x with bounds of -10 to 10 and radius 0.5, exit is 10.5 and the result at
        // most 12. From x = 20 it is -9.5, the result is negative and Query returns no hits.
        exit = std::min(exit, ((d > 0.0f ? max : min) - o) / d);
    }
    return std::min(maxDistance, exit + radius + 1.0f);
}

// Settings ---------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        Log::Error("IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " +
                   std::to_string(layerB) + " must lie in 0..31");
        return;
    }
    // The objects destroyed below are marked, and the next sync enters them again with pairs
    // chosen under the new rule.
    bullet_->layers.SetCollide(layerA, layerB, !ignore);
    // Pairs already found were filtered under the old rule.
    DestroyAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !bullet_->layers.Collide(layerA, layerB);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(ToBullet(gravity));
    // Bodies hold a gravity of their own in Bullet, and setGravity passes over sleeping ones, so
    // each registered body is told as well.
    for (Rigidbody* body : bullet_->bodies.items()) {
        if (body)
            body->ApplyGravity();
    }
}

void PhysicsWorld::KeepApart(const std::vector<Rigidbody*>& bodies, float seconds) {
    if (Time::fixedDeltaTime <= 0.0f || seconds <= 0.0f)
        return;
    int group = ++bullet_->apartGroups;
    // The next step is step + 1.
    long until =
        bullet_->step + 1 + static_cast<long>(std::ceil(seconds / Time::fixedDeltaTime - 1e-4f));
    // After step 100, 0.1 seconds at 0.02 per step gives 100 + 1 + 5 = 106: steps 101 to 105 run
    // apart and 106 is the first together. The 1e-4 keeps a rounding error in the division from
    // adding a step.
    bullet_->apartEnds.push_back({until, group});
    for (Rigidbody* body : bodies) {
        // Stored on the component too, so that it outlives a rebuild of the object. A body has one
        // group at a time, and a later call replaces the earlier one.
        body->apartGroup_ = group;
        body->apartUntilStep_ = until;
        if (body->object_)
            body->object_->apart = {group, until};
    }
}

// The broadphase left the bodies of a group unpaired while they were kept apart; from the coming
// step on they meet again, so they get the pairs their bounds call for now.
void PhysicsWorld::PairApartBodiesAgain() {
    auto& ends = bullet_->apartEnds;
    if (ends.empty())
        return;
    std::vector<int> groups;
    // The predicate runs once for each entry, so it can gather the groups that are due while their
    // entries are erased.
    std::erase_if(ends, [&](const Bullet::ApartEnd& end) {
        bool due = end.step <= bullet_->step + 1;
        if (due)
            groups.push_back(end.group);
        return due;
    });
    if (groups.empty())
        return;
    for (PhysicsObject* object : bullet_->objects.items()) {
        if (!object || std::find(groups.begin(), groups.end(), object->apart.group) == groups.end())
            continue;
        // The broadphase looks for new pairs when bounds change, so bodies resting close together
        // would stay unpaired without this.
        if (btBroadphaseProxy* proxy = object->object->getBroadphaseHandle())
            AddPairsOf(bullet_->broadphase, *proxy);
    }
}

void PhysicsWorld::DrawDebug(const LineSink& line) {
    Sync();
    DebugLineDrawer drawer(line);
    bullet_->world.setDebugDrawer(&drawer);
    bullet_->world.debugDrawWorld();
    // The drawer is local, so Bullet must let go of it before this returns.
    bullet_->world.setDebugDrawer(nullptr);
}

}  // namespace engine
