#pragma once

#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace engine {

class PhysicsWorld;

// The events of one step, captured before any is delivered (a handler may change the world),
// then delivered in order: contact begins, trigger exits, trigger enters, each in pair order.
// Each goes to every enabled component of the receiving objects; an event whose colliders
// have left the world in the meantime is dropped.
class PhysicsEvents {
  public:
    PhysicsEvents(const PhysicsWorld& world, const std::vector<ContactBegin>& begins,
                  const TriggerChanges& triggers);
    void Deliver();

  private:
    struct CollisionEvent {
        Handle<Collider> self;
        Handle<Collider> other;
        Handle<GameObject> receiver;
        Collision collision;
    };
    struct TriggerEvent {
        Handle<Collider> self;
        Handle<Collider> other;
        std::vector<Handle<GameObject>> receivers;
        bool enter;
    };

    void AddCollision(const ContactBegin& begin, bool sideA);
    void AddTrigger(Collider& self, Collider& other, bool enter);
    bool InWorld(const Handle<Collider>& collider) const;

    const PhysicsWorld& world_;
    std::vector<CollisionEvent> collisions_;
    std::vector<TriggerEvent> triggers_;
    std::vector<Handle<Component>> components_;  // the receiver's, while it is told
};

}  // namespace engine
