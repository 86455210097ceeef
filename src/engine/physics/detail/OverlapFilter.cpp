#include "engine/physics/detail/OverlapFilter.h"

namespace engine {

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* x = PhysicsObject::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* y = PhysicsObject::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
    // Pairs are also looked for between steps (a body entering the world), for the step to come.
    // Kept apart first: it reads the two objects only and turns away a shattered wall's pieces,
    // whose bounds meet each other's at every move.
    return x && y && !PhysicsObject::KeptApart(*x, *y, step_ + 1) && filter_.CanTouch(*x, *y);
}

}  // namespace engine
