#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

// Bullet's dispatcher, except that bodies kept apart from each other (PhysicsObject::apartGroup)
// skip their narrow phase until their time is up: their pairs stay in the cache, so they meet
// again at once when it ends, and no contact is ever made between them before.
class ApartDispatcher : public btCollisionDispatcher {
  public:
    ApartDispatcher(btCollisionConfiguration* configuration, const long& step)
        : btCollisionDispatcher(configuration), step_(step) {}

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    long step() const { return step_; }

  private:
    const long& step_;  // the world's step count
};

}  // namespace engine
