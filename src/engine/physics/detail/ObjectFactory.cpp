/*
 * Turns colliders and bodies into PhysicsObject records that own a Bullet object together with its
 * shapes and motion state. Parts and shapes come first, then the Bullet object built on the root
 * shape, and then Finish passes over ownership, links the two and copies the material.
 * MakeKinematic works on the finished object, so it can only run after Finish; it serves new
 * kinematic bodies as well as static objects converted later.
 */
#include "engine/physics/detail/ObjectFactory.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PartPlacement.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace engine {

namespace {

std::unique_ptr<PhysicsObject> SinglePart(PhysicsObject::Kind kind, Collider& collider) {
    auto object = std::make_unique<PhysicsObject>();
    object->kind = kind;
    object->layer = collider.gameObject().layer();
    object->isTrigger = collider.isTrigger();
    // The shape's centre becomes the pose of the whole collision object, which is why the part's
    // own offset stays at its default.
    PartPlacement placement = PartPlacement::InWorld(collider);
    object->parts.push_back(
        {&collider, placement.spec, {}, ShapeFactory::Create(placement.spec), std::nullopt});
    object->synced = placement.pose;
    return object;
}

// Takes ownership of `collisionObject`. The user pointer set here is what PhysicsObject::Of reads
// back, so the PhysicsObject must stay at this address while the Bullet object lives. Friction and
// restitution come from the first part alone, or from a default material when a body has no
// colliders.
void Finish(PhysicsObject& object, btCollisionObject* collisionObject) {
    object.object.reset(collisionObject);
    collisionObject->setUserPointer(&object);
    const PhysicMaterial& material =
        object.parts.empty() ? PhysicMaterial{} : object.parts.front().collider->material;
    collisionObject->setFriction(material.friction);
    collisionObject->setRestitution(material.bounciness);
}

}  // namespace

// No parts also gives true, so a body without colliders gets an empty compound. A single part
// offset by, say, (0, 1, 0) needs one too, since a lone shape sits at the object's origin.
bool ObjectFactory::NeedsCompound(const std::vector<PhysicsObject::Part>& parts) {
    return parts.size() != 1 || !(parts.front().offset == Pose{});
}

std::unique_ptr<PhysicsObject> ObjectFactory::Body(Rigidbody& body,
                                                   const std::vector<Collider*>& colliders) {
    auto object = std::make_unique<PhysicsObject>();
    object->kind = PhysicsObject::Kind::Body;
    object->body = &body;
    object->layer = body.gameObject().layer();
    object->synced = Pose::World(body.transform());
    for (Collider* collider : colliders) {
        PartPlacement placement =
            PartPlacement::InBody(*collider, body.transform(), object->synced);
        object->parts.push_back({collider, placement.spec, placement.pose,
                                 ShapeFactory::Create(placement.spec), std::nullopt});
    }
    if (NeedsCompound(object->parts)) {
        object->compound = std::make_unique<btCompoundShape>();
        for (auto& part : object->parts) {
            // Children are added in part order, so child index i stands for parts[i]. The compound
            // keeps bare pointers; the parts own the shapes.
            object->compound->addChildShape(ToBullet(part.offset.position, part.offset.rotation),
                                            part.shape.get());
        }
    }
    btTransform start = ToBullet(object->synced.position, object->synced.rotation);
    if (body.isKinematic())
        object->motion = std::make_unique<btDefaultMotionState>(start);
    // Mass 0 makes Bullet flag the body static at first; MakeKinematic clears that flag for a
    // kinematic one.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, object->motion.get(), object->RootShape());
    // Bullet takes the start pose from the motion state if there is one, so this matters for
    // bodies without.
    info.m_startWorldTransform = start;
    auto* rigid = new btRigidBody(info);
    // Sleeping bodies would ignore platforms moving under them and velocities set by the game.
    rigid->setActivationState(DISABLE_DEACTIVATION);
    Finish(*object, rigid);
    if (body.isKinematic())
        MakeKinematic(*object);
    return object;
}

std::unique_ptr<PhysicsObject> ObjectFactory::Static(Collider& collider) {
    auto object = SinglePart(PhysicsObject::Kind::Static, collider);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, object->RootShape());
    info.m_startWorldTransform = ToBullet(object->synced.position, object->synced.rotation);
    Finish(*object, new btRigidBody(info));
    return object;
}

std::unique_ptr<PhysicsObject> ObjectFactory::Trigger(Collider& collider, Rigidbody* attached) {
    auto object = SinglePart(PhysicsObject::Kind::Trigger, collider);
    object->body = attached;
    auto* volume = new btCollisionObject();
    volume->setCollisionShape(object->RootShape());
    volume->setWorldTransform(ToBullet(object->synced.position, object->synced.rotation));
    volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Moved by us only; Bullet need not refresh its bounds every step.
    volume->setActivationState(ISLAND_SLEEPING);
    Finish(*object, volume);
    return object;
}

// Expects a btRigidBody, so a trigger's plain collision object must not be passed.
void ObjectFactory::MakeKinematic(PhysicsObject& object) {
    auto* rigid = static_cast<btRigidBody*>(object.object.get());
    if (!object.motion) {
        // Starting from the current transform keeps the object in place, because setMotionState
        // reads the pose back at once.
        object.motion = std::make_unique<btDefaultMotionState>(rigid->getWorldTransform());
        rigid->setMotionState(object.motion.get());
    }
    rigid->setCollisionFlags((rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips sleeping bodies when it reads kinematic motion, so this one has to stay awake.
    rigid->setActivationState(DISABLE_DEACTIVATION);
}

}  // namespace engine
