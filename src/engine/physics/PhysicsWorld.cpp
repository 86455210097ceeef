#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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
#include "engine/physics/detail/ShapeFactory.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace engine {

struct PhysicsWorld::Bullet {
    LayerMatrix layers;
    PairFilter filter{layers};
    OverlapFilter overlapFilter{filter};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    ContactTracker contacts;
    TriggerTracker triggers;

    btRigidBody* RigidOf(PhysicsObject& object) { return btRigidBody::upcast(object.object.get()); }
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    InstallMaterialCombiner();
    CylinderBoxAlgorithm::Register(bullet_->dispatcher);
    bullet_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(
        &bullet_->overlapFilter);
    bullet_->world.setGravity(ToBullet(gravity_));
    // Static objects are refreshed by hand when game code moves them.
    bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    while (!objects_.empty())
        Destroy(*objects_.back());
    for (Collider* collider : colliders_)
        collider->world_ = nullptr;
    for (Rigidbody* body : bodies_)
        body->world_ = nullptr;
}

// Registration -----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    collider.world_ = this;
    colliders_.push_back(&collider);
    dirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    bullet_->contacts.Forget(collider);
    bullet_->triggers.Forget(collider);
    if (collider.object_)
        Destroy(*collider.object_);
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.world_ = this;
    bodies_.push_back(&body);
    dirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.object_)
        Destroy(*body.object_);
    std::erase(bodies_, &body);
    body.world_ = nullptr;
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
    if (body.object_)
        Destroy(*body.object_);
}

bool PhysicsWorld::Contains(const Collider& collider) const {
    return collider.world_ == this && collider.object_;
}

const PhysicsObject* PhysicsWorld::ObjectOf(const Collider& collider) {
    return collider.object_;
}

void PhysicsWorld::Clear(Scene&) {
    bullet_->contacts.Clear();
    bullet_->triggers.Clear();
}

// Building objects -------------------------------------------------------------------------

void PhysicsWorld::Insert(std::unique_ptr<PhysicsObject> object) {
    if (object->kind == PhysicsObject::Kind::Trigger) {
        bullet_->world.addCollisionObject(object->object.get());
        triggers_.push_back(object.get());
    } else {
        bullet_->world.addRigidBody(bullet_->RigidOf(*object));
    }
    for (auto& part : object->parts)
        part.collider->object_ = object.get();
    objects_.push_back(std::move(object));
}

void PhysicsWorld::Destroy(PhysicsObject& object) {
    if (object.kind == PhysicsObject::Kind::Body)
        object.body->Detach();
    if (object.kind == PhysicsObject::Kind::Trigger) {
        bullet_->world.removeCollisionObject(object.object.get());
        std::erase(triggers_, &object);
    } else {
        bullet_->world.removeRigidBody(bullet_->RigidOf(object));
    }
    for (auto& part : object.parts)
        part.collider->object_ = nullptr;
    std::erase_if(objects_, [&](const auto& o) { return o.get() == &object; });
    dirty_ = true;
}

void PhysicsWorld::BuildObjects() {
    // Destroying an object to rebuild it marks the world dirty again; repeat until settled.
    while (dirty_) {
        dirty_ = false;
        for (Rigidbody* body : std::vector<Rigidbody*>(bodies_))
            BuildBody(*body);
        for (Collider* collider : std::vector<Collider*>(colliders_))
            BuildLoose(*collider);
    }
    ForgetLeftColliders();
}

void PhysicsWorld::BuildBody(Rigidbody& body) {
    std::vector<Collider*> parts;
    for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>()) {
        if (c->world_ == this && !c->isTrigger && c->attachedRigidbody() == &body) {
            parts.push_back(c);
        }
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
    // Mass first: Bullet files a body as static or moving when it is added.
    body.Attach(*this, *object, *bullet_->RigidOf(*object));
    Insert(std::move(object));
}

// A collider that is not a solid part of a body: a static collider or a trigger.
void PhysicsWorld::BuildLoose(Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    bool bodyAway = body && body->world_ != this;
    PhysicsObject* current = collider.object_;
    if (!collider.isTrigger && body)
        return;  // a part of its body, or waiting for it
    if (bodyAway) {
        if (current)
            Destroy(*current);
        return;
    }
    auto kind = collider.isTrigger ? PhysicsObject::Kind::Trigger : PhysicsObject::Kind::Static;
    if (current && current->kind == kind && current->body == body)
        return;
    if (current)
        Destroy(*current);
    Insert(collider.isTrigger ? ObjectFactory::Trigger(collider, body)
                              : ObjectFactory::Static(collider));
}

void PhysicsWorld::ForgetLeftColliders() {
    for (Collider* collider : colliders_) {
        if (collider->object_)
            continue;
        bullet_->contacts.Forget(*collider);
        bullet_->triggers.Forget(*collider);
    }
}

// A change of layer or of the trigger flag changes which pairs exist: build anew.
void PhysicsWorld::DropChangedObjects() {
    std::vector<PhysicsObject*> changed;
    for (const auto& object : objects_) {
        const GameObject& owner = object->kind == PhysicsObject::Kind::Body
                                      ? object->body->gameObject()
                                      : object->parts.front().collider->gameObject();
        bool trigger = object->kind == PhysicsObject::Kind::Trigger;
        bool flagChanged =
            std::any_of(object->parts.begin(), object->parts.end(),
                        [&](const auto& p) { return p.collider->isTrigger != trigger; });
        if (owner.layer() != object->layer || flagChanged)
            changed.push_back(object.get());
    }
    for (PhysicsObject* object : changed)
        Destroy(*object);
}

// Keeping up with the scene ----------------------------------------------------------------

void PhysicsWorld::Sync() {
    DropChangedObjects();
    if (dirty_)
        BuildObjects();
    SyncPoses();
}

void PhysicsWorld::SyncPoses() {
    std::vector<PhysicsObject*> stale;
    for (const auto& object : objects_) {
        if (object->kind != PhysicsObject::Kind::Body) {
            SyncLoose(*object);
        } else if (!SyncBody(*object)) {
            stale.push_back(object.get());
        }
    }
    for (PhysicsObject* object : stale)
        Destroy(*object);
    if (dirty_)
        BuildObjects();
}

void PhysicsWorld::SetShape(PhysicsObject& object, std::size_t index) {
    auto& part = object.parts[index];
    part.shape = ShapeFactory::Create(part.spec);
    if (object.compound) {
        object.compound->getChildList()[index].m_childShape = part.shape.get();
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
    Pose pose = Pose::World(body.transform());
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
        PartPlacement placement = PartPlacement::InBody(*part.collider, body.transform(), pose);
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
    auto& part = object.parts.front();
    PartPlacement placement = PartPlacement::InWorld(*part.collider);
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
}

void PhysicsWorld::WriteBack() {
    for (const auto& object : objects_) {
        if (!object->IsDynamic())
            continue;
        Transform& transform = object->body->transform();
        const btTransform& t = object->object->getWorldTransform();
        transform.SetPositionAndRotation(FromBullet(t.getOrigin()), FromBullet(t.getRotation()));
        object->synced = Pose::World(transform);
    }
}

// The step ---------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(Scene&, float dt) {
    Sync();
    for (const auto& object : objects_) {
        if (object->kind != PhysicsObject::Kind::Body)
            continue;
        object->body->PrepareStep(dt);
        object->velocityBefore = object->body->velocity();
    }
    bullet_->world.stepSimulation(dt, 0);
    WriteBack();
    for (PhysicsObject* trigger : triggers_) {
        if (trigger->body)
            SyncLoose(*trigger);
    }
    std::vector<ContactBegin> begins = bullet_->contacts.Update(bullet_->dispatcher);
    TriggerChanges changes = bullet_->triggers.Update(bullet_->world, triggers_, bullet_->filter);
    PhysicsEvents(*this, begins, changes).Deliver();
}

// Queries ----------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty())
        return false;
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
    return Query(ray, std::max(radius, 0.0f), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::Query(const Ray& ray, float radius, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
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
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(start);
        StartOverlapCollector overlaps(probe, unit.direction, filter);
        bullet_->world.contactTest(&probe, overlaps);
        SweepHitCollector collector(length, filter, overlaps.hits);
        bullet_->world.convexSweepTest(&sphere, start, end, collector);
        hits = std::move(overlaps.hits);
        hits.insert(hits.end(), collector.hits.begin(), collector.hits.end());
    }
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
        float min = lo[axis] - radius;
        float max = hi[axis] + radius;
        if (d == 0.0f) {
            if (o < min || o > max)
                return 0.0f;
            continue;
        }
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
    bullet_->layers.SetCollide(layerA, layerB, !ignore);
    // Pairs already found were filtered under the old rule.
    while (!objects_.empty())
        Destroy(*objects_.back());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !bullet_->layers.Collide(layerA, layerB);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(ToBullet(gravity));
    for (Rigidbody* body : bodies_)
        body->ApplyGravity();
}

void PhysicsWorld::DrawDebug(const LineSink& line) {
    Sync();
    DebugLineDrawer drawer(line);
    bullet_->world.setDebugDrawer(&drawer);
    bullet_->world.debugDrawWorld();
    bullet_->world.setDebugDrawer(nullptr);
}

}  // namespace engine
