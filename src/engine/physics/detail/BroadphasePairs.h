#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Pairs the proxy with every proxy whose broadphase bounds meet its own, as Bullet does when a
// proxy moves: for pairs the overlap filter turned away while it would not have them (bodies
// kept apart), once it would. Pairs already in the cache stay as they are.
void AddPairsOf(btDbvtBroadphase& broadphase, btBroadphaseProxy& proxy);

}  // namespace engine
