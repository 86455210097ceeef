/*
 * Builds poses by recursing up the transform tree, composing each parent with its child.
 */
#include "engine/physics/detail/Pose.h"

#include "engine/core/Transform.h"

namespace engine {

Pose Pose::Compose(const Pose& local) const {
    // Scale acts first, then rotation, then position: unrotated, scale 2 at x = 1 puts local x = 3
    // at 7.
    return {position + rotation * (scale * local.position), rotation * local.rotation,
            scale * local.scale};
}

Pose Pose::Local(const Transform& t) {
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

Pose Pose::World(const Transform& t) {
    return t.parent() ? World(*t.parent()).Compose(Local(t)) : Local(t);
}

Pose Pose::Relative(const Transform& t, const Transform& ancestor) {
    if (&t == &ancestor || !t.parent())
        return {};
    return Relative(*t.parent(), ancestor).Compose(Local(t));
}

}  // namespace engine
