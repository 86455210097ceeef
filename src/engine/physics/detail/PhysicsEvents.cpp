/*
 * Turns one step's contact begins and trigger changes into records for each side, then calls the
 * matching hooks on the receivers' components. The constructor resolves receivers, bodies and
 * velocities up front, while the pairs' colliders can still be dereferenced. Deliver afterwards
 * works through handles and checks before each hook that both colliders are still in the world,
 * because an earlier hook may have destroyed or removed something.
 */
#include "engine/physics/detail/PhysicsEvents.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

namespace {

// The object told about a collider's events: its body's object, else its own.
GameObject& ReceiverOf(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

// Uses the velocity from the start of the step, as the solver has already changed the current one
// by the time events are built. A collider without a physics object counts as at rest.
Vector3 VelocityBefore(const Collider& collider) {
    const PhysicsObject* object = PhysicsWorld::ObjectOf(collider);
    return object ? object->velocityBefore : math::ZERO;
}

// The kind is checked because a trigger's object may also carry a body.
Rigidbody* BodyOf(const Collider& collider) {
    const PhysicsObject* object = PhysicsWorld::ObjectOf(collider);
    return object && object->kind == PhysicsObject::Kind::Body ? object->body : nullptr;
}

// Tells each enabled component in turn, as long as the event still holds (an earlier
// component may have taken one side out of the world). `components` is scratch space.
template <class Hook, class Holds>
void Send(GameObject& object, Hook hook, Holds holds, std::vector<Handle<Component>>& components) {
    // The handles are copied out first, so a hook that adds or removes components cannot upset the
    // loop. A component destroyed meanwhile leaves an empty handle, which is passed over.
    components.clear();
    for (std::size_t i = 1; i < object.components().size(); ++i) {
        components.emplace_back(object.components()[i].get());
    }
    for (auto& component : components) {
        if (!holds())
            return;
        if (component && component->isActiveAndEnabled())
            hook(*component);
    }
}

}  // namespace

PhysicsEvents::PhysicsEvents(const PhysicsWorld& world, const std::vector<ContactBegin>& begins,
                             const TriggerChanges& triggers)
    : world_(world) {
    collisions_.reserve(2 * begins.size());
    triggers_.reserve(2 * (triggers.exits.size() + triggers.enters.size()));
    for (const ContactBegin& begin : begins) {
        AddCollision(begin, true);
        AddCollision(begin, false);
    }
    for (const ColliderPair& pair : triggers.exits) {
        AddTrigger(*pair.a, *pair.b, false);
        AddTrigger(*pair.b, *pair.a, false);
    }
    for (const ColliderPair& pair : triggers.enters) {
        AddTrigger(*pair.a, *pair.b, true);
        AddTrigger(*pair.b, *pair.a, true);
    }
}

// Builds the event as one side sees it. If a moves at 3 and b at -1 along an axis, a is told a
// relative velocity of 4 and b one of -4.
void PhysicsEvents::AddCollision(const ContactBegin& begin, bool sideA) {
    Collider& self = sideA ? *begin.pair.a : *begin.pair.b;
    Collider& other = sideA ? *begin.pair.b : *begin.pair.a;
    Collision collision{&other, BodyOf(other), begin.points,
                        VelocityBefore(self) - VelocityBefore(other)};
    // The points are recorded from a's side, so b's copy has its normals and collider roles
    // swapped; `begin` itself stays unchanged.
    if (!sideA) {
        for (ContactPoint& point : collision.contacts) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
    }
    collisions_.push_back({&self, &other, &ReceiverOf(self), std::move(collision)});
}

// A trigger on a child of a body tells both its own object and the body's. When those are the same
// object, or there is no body, the second test keeps it from being told twice. A solid collider
// tells only the object ReceiverOf gives.
void PhysicsEvents::AddTrigger(Collider& self, Collider& other, bool enter) {
    TriggerEvent event{&self, &other, {}, enter};
    if (self.isTrigger())
        event.receivers.emplace_back(&self.gameObject());
    GameObject& receiver = ReceiverOf(self);
    if (!self.isTrigger() || &receiver != &self.gameObject())
        event.receivers.emplace_back(&receiver);
    triggers_.push_back(std::move(event));
}

bool PhysicsEvents::InWorld(const Handle<Collider>& collider) const {
    return collider && world_.Contains(*collider);
}

// Hooks must not call Deliver on this same object, since every Send refills the shared
// `components_` list. The records are not cleared, so a second call would send them again.
void PhysicsEvents::Deliver() {
    for (const CollisionEvent& event : collisions_) {
        auto holds = [&] { return InWorld(event.self) && InWorld(event.other); };
        if (!event.receiver)
            continue;
        Send(
            *event.receiver, [&](Component& c) { c.OnCollisionEnter(event.collision); }, holds,
            components_);
    }
    for (const TriggerEvent& event : triggers_) {
        // Applies to exits as well: an exit is dropped if either collider has left the world by
        // now.
        auto holds = [&] { return InWorld(event.self) && InWorld(event.other); };
        for (const Handle<GameObject>& receiver : event.receivers) {
            if (!receiver)
                continue;
            if (event.enter) {
                Send(
                    *receiver, [&](Component& c) { c.OnTriggerEnter(*event.other); }, holds,
                    components_);
            } else {
                Send(
                    *receiver, [&](Component& c) { c.OnTriggerExit(*event.other); }, holds,
                    components_);
            }
        }
    }
}

}  // namespace engine
