/*
 * Holds a body's settings and motion in its own fields while it has no Bullet body, and passes
 * them to Bullet once it has one. The world calls Attach after building the body, which pushes
 * every setting and, for a dynamic body, the stored velocities, forces and impulses; Detach reads
 * the motion back so that a rebuild carries it over. Setters store the value first and then call
 * the matching Apply method, which returns early without a body. body_ therefore decides where
 * motion is read and written, while the settings in the fields are what Bullet is given.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace engine {

namespace {
// Bullet takes a mass of zero to mean an immovable body, so a dynamic body's mass is kept just
// above it.
constexpr float MIN_MASS = 1e-6f;

// Bullet multiplies motion by these factors per axis: a frozen axis gives 0, a free one 1.
// Freezing only y gives (1, 0, 1).
btVector3 Free(bool x, bool y, bool z) {
    return btVector3(x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f);
}

// Bullet keeps (1 - d)^dt of the velocity per step; drag keeps 1 / (1 + drag * dt).
float BulletDamping(float drag, float dt) {
    // Also keeps the division by dt below from meeting zero.
    if (drag <= 0.0f || dt <= 0.0f)
        return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 2 and dt 0.5 a step should keep 1 /
    // 2; d = 1 - 0.5^2 = 0.75, and Bullet then keeps 0.25^0.5 = 0.5.
    return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}
}  // namespace

void RigidbodyConstraints::Describe(FieldTable<RigidbodyConstraints>& fields) {
    fields.Field("freezePositionX", &RigidbodyConstraints::freezePositionX)
        .Field("freezePositionY", &RigidbodyConstraints::freezePositionY)
        .Field("freezePositionZ", &RigidbodyConstraints::freezePositionZ)
        .Field("freezeRotationX", &RigidbodyConstraints::freezeRotationX)
        .Field("freezeRotationY", &RigidbodyConstraints::freezeRotationY)
        .Field("freezeRotationZ", &RigidbodyConstraints::freezeRotationZ);
}

// Entering and leaving the world ------------------------------------------------------------

void Rigidbody::OnEnable() {
    // In a scene without a physics world the body stays detached, and velocities and forces given
    // to it collect in the fields.
    if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>())
        world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_)
        world_->Remove(*this);
}

void Rigidbody::OnPlacementChanged() {
    if (world_)
        world_->Changed(*this);
}

// The order matters. Mass and inertia come first because gravity and impulses are scaled by them,
// and the factors must be in place before forces and impulses, which Bullet multiplies by them as
// they are applied.
void Rigidbody::Attach(PhysicsWorld& world, PhysicsObject& object, btRigidBody& body) {
    world_ = &world;
    object_ = &object;
    body_ = &body;
    ApplyShape();
    ApplyFactors();
    ApplyDamping();
    ApplyGravity();
    if (isKinematic_)
        return;
    // Velocities go in before the impulses: Bullet adds an impulse to the velocity at once, so
    // setting the velocity afterwards would erase it.
    body.setLinearVelocity(ToBullet(velocity_));
    body.setAngularVelocity(ToBullet(angularVelocity_));
    body.applyCentralForce(ToBullet(pendingForce_));
    body.applyTorque(ToBullet(pendingTorque_));
    body.applyCentralImpulse(ToBullet(pendingImpulse_));
    body.applyTorqueImpulse(ToBullet(pendingTorqueImpulse_));
    // Cleared once handed over, or the next Attach would apply the same pushes again.
    pendingForce_ = pendingTorque_ = pendingImpulse_ = pendingTorqueImpulse_ = math::ZERO;
}

// Forces not yet used by a step are saved along with the velocities. Impulses need no saving,
// since Bullet has already turned them into velocity. world_ stays set; only the pointers to the
// built object are dropped.
void Rigidbody::Detach() {
    if (!body_)
        return;
    velocity_ = FromBullet(body_->getLinearVelocity());
    angularVelocity_ = FromBullet(body_->getAngularVelocity());
    pendingForce_ = FromBullet(body_->getTotalForce());
    pendingTorque_ = FromBullet(body_->getTotalTorque());
    body_ = nullptr;
    object_ = nullptr;
}

// The damping depends on the step length, so it is computed again only when that length changes.
void Rigidbody::PrepareStep(float dt) {
    if (dt == dampingStep_)
        return;
    dampingStep_ = dt;
    ApplyDamping();
}

// Applying the settings to Bullet -------------------------------------------------------------

void Rigidbody::ApplyShape() {
    if (!body_)
        return;
    if (!isKinematic_) {
        // Bullet tells static bodies by a zero mass, so a kinematic body keeps it.
        btVector3 inertia = btVector3(1, 1, 1) * mass_;  // a body without colliders still turns
        // Without parts there is no shape to ask, and the inertia set above stands.
        if (!object_->parts.empty())
            object_->RootShape()->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        body_->updateInertiaTensor();
    }

    // A disc is swept by our world, exactly and at any speed; other shapes by Bullet's sphere,
    // on every step long enough to carry their thinnest part through something.
    bool ours = DynamicsWorld::SweptByUs(*body_);
    float radius = 0.0f;
    float threshold = 0.0f;
    if (detection_ == CollisionDetectionMode::Continuous && !ours && !object_->parts.empty()) {
        // Start above any real size so that the minimum over the parts wins. Parts with smallest
        // half sizes 0.5 and 0.05 give a threshold of 0.05, so the thinnest part decides when
        // sweeping begins.
        radius = threshold = BT_LARGE_FLOAT;
        for (const auto& part : object_->parts) {
            radius = std::min(radius, part.spec.SweepRadius());
            threshold = std::min(threshold, part.spec.SmallestHalfSize());
        }
    }
    // Zeros, left for discrete bodies, for those our world sweeps and for those without parts,
    // switch Bullet's own sweep off.
    body_->setCcdSweptSphereRadius(radius);
    body_->setCcdMotionThreshold(threshold);
    // The solver acts only on points that the contact tracker counts as touching: a disc is
    // stopped where it touches, so a bounce from a distance would only be a bounce unreported.
    body_->setContactProcessingThreshold(ours ? ContactTracker::TOUCH_DISTANCE : BT_LARGE_FLOAT);
}

void Rigidbody::ApplyGravity() {
    if (!body_ || isKinematic_)
        return;
    int flags = body_->getFlags();
    // The flag keeps Bullet from giving the body the world's gravity when it is added or when that
    // gravity changes; the zero set below would otherwise be overwritten.
    body_->setFlags(useGravity_ ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                : flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(useGravity_ ? ToBullet(world_->gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyDamping() {
    if (!body_)
        return;
    // Before the first step no length is known yet, so the fixed step stands in until PrepareStep
    // brings the real one.
    float dt = dampingStep_ > 0.0f ? dampingStep_ : Time::fixedDeltaTime;
    body_->setDamping(BulletDamping(drag_, dt), BulletDamping(angularDrag_, dt));
}

void Rigidbody::ApplyFactors() {
    if (!body_)
        return;
    const RigidbodyConstraints& c = constraints_;
    body_->setLinearFactor(Free(c.freezePositionX, c.freezePositionY, c.freezePositionZ));
    body_->setAngularFactor(Free(c.freezeRotationX, c.freezeRotationY, c.freezeRotationZ));
}

// Settings -------------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, MIN_MASS);
    ApplyShape();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_)
        return;
    // Without a world the field is enough, as Attach reads it when the body is built.
    isKinematic_ = kinematic;
    if (world_)
        world_->Rebuild(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplyGravity();
}

void Rigidbody::SetConstraints(const RigidbodyConstraints& constraints) {
    constraints_ = constraints;
    ApplyFactors();
}

bool Rigidbody::freezeRotation() const {
    return constraints_.freezeRotationX && constraints_.freezeRotationY &&
           constraints_.freezeRotationZ;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Starts from a copy so that frozen position axes stay as they are.
    RigidbodyConstraints c = constraints_;
    c.freezeRotationX = c.freezeRotationY = c.freezeRotationZ = freeze;
    SetConstraints(c);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    ApplyShape();
}

// Motion ---------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBullet(body_->getLinearVelocity()) : velocity_;
}

// A built kinematic body ignores the call, since its Transform alone moves it.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (body_) {
        if (!isKinematic_)
            body_->setLinearVelocity(ToBullet(velocity));
    } else {
        velocity_ = velocity;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBullet(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (body_) {
        if (!isKinematic_)
            body_->setAngularVelocity(ToBullet(velocity));
    } else {
        angularVelocity_ = velocity;
    }
}

// Forces add up until the step uses them; impulses change the velocity at once. A kinematic body
// ignores both, and nothing is queued for later.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_)
        return;
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // Bullet divides by the mass, so multiplying first makes the result independent of it.
            // The mass at the time of the call counts, even if the force waits in pendingForce_.
            Vector3 f = mode == ForceMode::Force ? force : force * mass_;
            if (body_) {
                body_->applyCentralForce(ToBullet(f));
            } else {
                pendingForce_ += f;
            }
            break;
        }
        case ForceMode::Impulse:
        case ForceMode::VelocityChange: {
            // For a mass of 2, a velocity change of 3 becomes an impulse of 6, which Bullet turns
            // back into 3.
            Vector3 j = mode == ForceMode::Impulse ? force : force * mass_;
            if (body_) {
                body_->applyCentralImpulse(ToBullet(j));
            } else {
                pendingImpulse_ += j;
            }
            break;
        }
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_)
        return;
    switch (mode) {
        case ForceMode::Force:
            if (body_) {
                body_->applyTorque(ToBullet(torque));
            } else {
                pendingTorque_ += torque;
            }
            break;
        case ForceMode::Impulse:
            if (body_) {
                body_->applyTorqueImpulse(ToBullet(torque));
            } else {
                pendingTorqueImpulse_ += torque;
            }
            break;
        // Independent of the inertia: the angular velocity changes at once by the amount a
        // fixed step of this acceleration would give.
        case ForceMode::Acceleration:
            // Getter and setter both fall back to the stored velocity, so this works without a
            // body and needs no pending field.
            SetAngularVelocity(angularVelocity() + torque * Time::fixedDeltaTime);
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + torque);
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    // Distance and direction are both taken from the lowered centre. With the blast at the origin,
    // a modifier of 4 and the body at (3, 0, 0), away is (3, 4, 0) and the distance 5; radius 10
    // and force 100 then give a push of 50, or (30, 40, 0).
    Vector3 centre = position - math::UP * upwardsModifier;
    Vector3 away = transform().position() - centre;
    float distance = math::Magnitude(away);
    if (radius > 0.0f && distance > radius)
        return;
    // A radius of zero or less means no limit: the full force applies at any distance.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(math::Normalized(away) * (force * falloff), mode);
}

}  // namespace engine
