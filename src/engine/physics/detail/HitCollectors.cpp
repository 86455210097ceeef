/*
 * Turns the results of Bullet's ray, contact and sweep queries into RaycastHits. A collector first
 * refuses whole objects in needsCollision, then finds the child that was hit in addSingleResult,
 * asks QueryFilter about it and appends to hits. The ray and sweep collectors leave the closest
 * fraction as it was, so Bullet goes on to report farther hits, and the list is not sorted by
 * distance. SweepHitCollector holds its skip list by reference, so that list must outlive the
 * sweep.
 */
#include "engine/physics/detail/HitCollectors.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

namespace {

// Bullet names the child of a compound shape in the triangle index.
int ChildIndex(const PhysicsObject& object, const btCollisionWorld::LocalShapeInfo* info) {
    // A missing info or a negative index falls back to part 0.
    return object.compound && info ? std::max(info->m_triangleIndex, 0) : 0;
}

// The part hit and its world transform.
const PhysicsObject::Part& PartAt(const PhysicsObject& object, int childIndex, btTransform& world) {
    world = object.object->getWorldTransform();
    if (!object.compound)
        return object.parts.front();
    // The child's transform is relative to the compound, so it is applied after the object's.
    // Children and parts share one order, hence the same index for both.
    world = world * object.compound->getChildTransform(childIndex);
    return object.parts[static_cast<std::size_t>(childIndex)];
}

RaycastHit MakeHit(const PhysicsObject& object, int childIndex, const Vector3& point,
                   const Vector3& normal, float distance) {
    Collider& collider = object.ColliderAt(childIndex);
    // A trigger may carry an attached body, but its hits report none; only objects of kind Body
    // do.
    return {&collider, object.kind == PhysicsObject::Kind::Body ? object.body : nullptr, point,
            normal, distance};
}

Vector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorld) {
    // Only the rotation is applied, as a normal is a direction and has no position.
    return FromBullet(inWorld ? normal : object.getWorldTransform().getBasis() * normal);
}

PhysicsObject* ObjectOf(btBroadphaseProxy* proxy) {
    return PhysicsObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
}

}  // namespace

bool QueryFilter::Accepts(const PhysicsObject& object, int childIndex) const {
    if (object.isTrigger && !hitTriggers)
        return false;
    // The layer is that of the collider hit, not of the whole object. With mask 5 (binary 101),
    // layer 2 passes and layer 1 does not.
    return (layerMask >> object.ColliderAt(childIndex).gameObject().layer()) & 1;
}

bool RayHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
    PhysicsObject* object = ObjectOf(proxy);
    // Layers cannot be judged yet, because the colliders of one compound may lie on different
    // layers.
    return object && (!object->isTrigger || filter_.hitTriggers);
}

btScalar RayHitCollector::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                          bool normalInWorld) {
    const PhysicsObject& object = *PhysicsObject::Of(result.m_collisionObject);
    int child = ChildIndex(object, result.m_localShapeInfo);
    if (!filter_.Accepts(object, child))
        return m_closestHitFraction;
    btTransform world;
    const PhysicsObject::Part& part = PartAt(object, child, world);
    // The ray's start is brought into the part's own space, where its spec is defined, to drop
    // colliders the ray begins in.
    if (part.spec.Contains(FromBullet(world.invXform(ToBullet(ray_.origin))))) {
        return m_closestHitFraction;
    }
    // A fraction of 0.25 on a ray of length 8 is a distance of 2.
    float distance = result.m_hitFraction * length_;
    hits.push_back(MakeHit(
        object, child, ray_.GetPoint(distance),
        WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorld), distance));
    return m_closestHitFraction;
}

bool StartOverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    PhysicsObject* object = ObjectOf(proxy);
    return object && (!object->isTrigger || filter_.hitTriggers);
}

btScalar StartOverlapCollector::addSingleResult(btManifoldPoint& point,
                                                const btCollisionObjectWrapper* w0, int, int index0,
                                                const btCollisionObjectWrapper* w1, int,
                                                int index1) {
    if (point.getDistance() > 0)
        return 0;  // Bullet also reports near misses
    // Bullet may pass the probe on either side; the other side is the object found, and the child
    // index must come from that same side.
    bool probeFirst = w0->getCollisionObject() == &probe_;
    const PhysicsObject& object = *PhysicsObject::Of((probeFirst ? w1 : w0)->getCollisionObject());
    int child = object.compound ? std::max(probeFirst ? index1 : index0, 0) : 0;
    if (!filter_.Accepts(object, child))
        return 0;
    Collider* collider = &object.ColliderAt(child);
    // One collider can yield several contact points, but it is listed once.
    bool known = std::any_of(hits.begin(), hits.end(),
                             [&](const RaycastHit& h) { return h.collider.get() == collider; });
    if (!known)
        hits.push_back(MakeHit(object, child, math::ZERO, -direction_, 0.0f));
    return 0;
}

bool SweepHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
    PhysicsObject* object = ObjectOf(proxy);
    return object && (!object->isTrigger || filter_.hitTriggers);
}

btScalar SweepHitCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                            bool normalInWorld) {
    const PhysicsObject& object = *PhysicsObject::Of(result.m_hitCollisionObject);
    int child = ChildIndex(object, result.m_localShapeInfo);
    if (!filter_.Accepts(object, child))
        return m_closestHitFraction;
    const Collider* collider = &object.ColliderAt(child);
    // Compares colliders, not objects, so another part of the same body can still be hit.
    for (const RaycastHit& known : skip_) {
        if (known.collider.get() == collider)
            return m_closestHitFraction;
    }
    // Despite its name, m_hitPointLocal holds a world position in Bullet's convex sweeps, so it is
    // not transformed.
    hits.push_back(
        MakeHit(object, child, FromBullet(result.m_hitPointLocal),
                WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorld),
                result.m_hitFraction * length_));
    return m_closestHitFraction;
}

}  // namespace engine
