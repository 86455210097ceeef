/*
 * Decides from trigger flags, bodies and layers whether two objects may meet, with Apart holding
 * the refusals common to both questions.
 */
#include "engine/physics/detail/PairFilter.h"

namespace engine {

bool PairFilter::Apart(const PhysicsObject& x, const PhysicsObject& y) const {
    // Two null bodies do not count as the same body.
    return &x == &y || (x.body && x.body == y.body) || !layers_.Collide(x.layer, y.layer);
}

bool PairFilter::CanTouch(const PhysicsObject& x, const PhysicsObject& y) const {
    if (x.isTrigger || y.isTrigger || Apart(x, y))
        return false;
    return x.IsDynamic() || y.IsDynamic();
}

bool PairFilter::CanOverlap(const PhysicsObject& trigger, const PhysicsObject& other) const {
    if (Apart(trigger, other))
        return false;
    return trigger.HasBody() || other.HasBody();
}

}  // namespace engine
