/*
 * Works out a collider's scaled shape and its centre pose, in the world or in a body's frame.
 * Scale goes into the spec, and CentreOf then resets it to one so that it is not applied twice.
 */
#include "engine/physics/detail/PartPlacement.h"

#include "engine/physics/Collider.h"

namespace engine {

namespace {
Pose CentreOf(const Pose& object, const Collider& collider) {
    Pose centre = object.Compose({collider.center(), math::IDENTITY, math::ONE});
    centre.scale = math::ONE;
    return centre;
}
}  // namespace

PartPlacement PartPlacement::InWorld(const Collider& collider) {
    return InWorld(collider, Pose::World(collider.transform()));
}

PartPlacement PartPlacement::InWorld(const Collider& collider, const Pose& object) {
    return {collider.Shape(object.scale), CentreOf(object, collider)};
}

PartPlacement PartPlacement::InBody(const Collider& collider, const Transform& body,
                                    const Pose& bodyPose) {
    // The body's scale applies to its children but is not part of its frame.
    Pose scaleOnly{math::ZERO, math::IDENTITY, bodyPose.scale};
    // With a body scale of 2, a child at local (1, 0, 0) lands at (2, 0, 0).
    Pose object = scaleOnly.Compose(Pose::Relative(collider.transform(), body));
    return {collider.Shape(object.scale), CentreOf(object, collider)};
}

}  // namespace engine
