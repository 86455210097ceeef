#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/ShapeSpec.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct PhysicsObject;

// A shape that takes part in physics: solid (it collides) or a trigger volume (it only reports
// what enters and leaves it). Its size follows the object's world scale. A collider on an
// object or a child of an object with a Rigidbody is part of that body; one without is static.
// Switching it off (or its object) takes it out of the world. Its fields are set through
// setters, which tell the world to place or shape it again before the next step or query.
class Collider : public Component {
  public:
    PhysicMaterial material;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // In the object's own axes, scaled with it.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The nearest Rigidbody on this object or its parents, or nullptr.
    Rigidbody* attachedRigidbody() const;

    // The shape in world units for an object of the given world scale.
    virtual ShapeSpec Shape(const Vector3& lossyScale) const = 0;
    // The public fields Shape() reads (up to three, zero-padded), so that the world can tell a
    // still collider's shape unchanged without deriving it.
    using ShapeFields = std::array<float, 3>;
    virtual ShapeFields ShapeFieldValues() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override { Changed(); }

  protected:
    // Called by every setter of a field Shape() or the world reads.
    void Changed();

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};

    PhysicsWorld* world_ = nullptr;    // set while the collider is in a world
    PhysicsObject* object_ = nullptr;  // what stands for it in Bullet, once built
    std::size_t worldSlot_ = 0;        // its place in the world's list
    bool buildPending_ = false;        // the world builds or checks it before the next step
};

}  // namespace engine
