#include "engine/physics/Collider.h"

#include <cassert>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::ShapeFieldsAt(const float* first, std::size_t count) {
    assert(count <= ShapeFields{}.size());
    shapeFieldOffset_ = static_cast<std::size_t>(reinterpret_cast<const char*>(first) -
                                                 reinterpret_cast<const char*>(this));
    shapeFieldCount_ = count;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>())
        world->Add(*this);
}

void Collider::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

}  // namespace engine
