#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/data/FieldTable.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct PhysicsObject;

// Axes along which a body may not move or turn (a disc kept flat freezes x and z rotation).
struct RigidbodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    bool operator==(const RigidbodyConstraints&) const = default;
    static void Describe(FieldTable<RigidbodyConstraints>& fields);
};

// Discrete tests overlaps at the end of each step; Continuous also sweeps the body's path, so
// a fast body cannot pass through a thin wall.
enum class CollisionDetectionMode { Discrete, Continuous };

template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr std::pair<std::string_view, CollisionDetectionMode> values[] = {
        {"Discrete", CollisionDetectionMode::Discrete},
        {"Continuous", CollisionDetectionMode::Continuous}};
};

// Makes its object (and the colliders on it and on its children) a moving body of the physics
// world. The body's origin is its object's position. A kinematic body is moved only by its
// Transform and pushes others; a dynamic one is moved by the world, and its Transform follows
// after each step (setting the Transform teleports it).
class Rigidbody : public Component {
  public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear drag: each step keeps 1 / (1 + drag * dt) of the velocity.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    const RigidbodyConstraints& constraints() const { return constraints_; }
    void SetConstraints(const RigidbodyConstraints& constraints);
    // All three rotation axes frozen.
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& velocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to nothing at `radius`, applied at
    // the body's origin. upwardsModifier moves the centre down by that much.
    void AddExplosionForce(float force, const Vector3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;

  private:
    friend class PhysicsWorld;

    // The world built this body's Bullet object, or is taking it down.
    void Attach(PhysicsWorld& world, PhysicsObject& object, btRigidBody& body);
    void Detach();
    void PrepareStep(float dt);
    // Mass, inertia and the continuous sweep follow the shape.
    void ApplyShape();
    void ApplyGravity();
    void ApplyDamping();
    void ApplyFactors();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    // Kept while the body is not in a world; handed over when it enters one.
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    Vector3 pendingForce_{0, 0, 0};
    Vector3 pendingTorque_{0, 0, 0};
    Vector3 pendingImpulse_{0, 0, 0};
    Vector3 pendingTorqueImpulse_{0, 0, 0};

    PhysicsWorld* world_ = nullptr;
    PhysicsObject* object_ = nullptr;  // owned by the world while the body is built
    std::size_t worldSlot_ = 0;        // its place in the world's list
    bool buildPending_ = false;        // the world builds or checks it before the next step
    int apartGroup_ = 0;               // see PhysicsWorld::KeepApart
    long apartUntilStep_ = 0;
    btRigidBody* body_ = nullptr;
    float dampingStep_ = 0.0f;  // the step length the damping was computed for
};

}  // namespace engine
