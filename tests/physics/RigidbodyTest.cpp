/*
 * Drives rigid bodies through physics steps and compares the velocities and positions with values
 * worked out by hand. The tests share one pattern: Disc places a body, the test sets it up or
 * pushes it, Steps advances the world, and the result is read after that. Passing false as the
 * last argument of Disc turns gravity off, so that the push under test is the sole cause of
 * motion.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/math/Rotation.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

namespace physics_test {
namespace {

class RigidbodyTest : public PhysicsFixture {};

struct ForceCase {
    ForceMode mode;
    float expectedDv;  // for 10 units along x on a body of mass 2, one 0.02 s step
};

TEST_F(RigidbodyTest, EachForceModeChangesVelocityByItsRuleAndForcesLastOneStep) {
    // With DT = 0.02 the gains are 0.1, 0.2, 5 and 10: Force and Impulse divide by the mass of 2,
    // while Force and Acceleration scale with the step.
    const ForceCase cases[] = {{ForceMode::Force, 10 * DT / 2},
                               {ForceMode::Acceleration, 10 * DT},
                               {ForceMode::Impulse, 10.0f / 2},
                               {ForceMode::VelocityChange, 10.0f}};
    for (const ForceCase& c : cases) {
        // The mode's number gives each disc its own name and a place at least 5 units from the
        // others, so that they do not touch.
        Rigidbody& body = Disc("d" + std::to_string(static_cast<int>(c.mode)),
                               {static_cast<float>(c.mode) * 5, 3, 0}, false);
        body.SetMass(2);
        body.AddForce({10, 0, 0}, c.mode);  // before the body has ever stepped
        Steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedDv, 1e-5f) << static_cast<int>(c.mode);
        body.AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.velocity().x, 2 * c.expectedDv, 1e-5f) << static_cast<int>(c.mode);
        Steps(1);
        EXPECT_NEAR(body.velocity().x, 2 * c.expectedDv, 1e-5f) << "a force acts one step only";
    }
}

TEST_F(RigidbodyTest, GravityDragAndKinematicFlagsShapeTheMotion) {
    Rigidbody& falling = Disc("falling", {0, 5, 0});
    Rigidbody& floating = Disc("floating", {3, 5, 0}, false);
    Rigidbody& dragged = Disc("dragged", {6, 5, 0}, false);
    dragged.SetDrag(2);
    dragged.SetVelocity({10, 0, 0});
    Rigidbody& kinematic = Disc("kinematic", {9, 5, 0});
    kinematic.SetIsKinematic(true);
    kinematic.AddForce({100, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(falling.velocity().y, -9.81f * DT, 1e-5f);
    EXPECT_EQ(floating.velocity(), engine::math::ZERO);
    // Drag divides the speed: 10 / 1.04 = 9.615. Multiplying by 1 - 0.04 would give 9.6, which the
    // tolerance rejects.
    EXPECT_NEAR(dragged.velocity().x, 10 / (1 + 2 * DT), 1e-4f);
    EXPECT_EQ(kinematic.transform().position(), Vector3(9, 5, 0));
}

TEST_F(RigidbodyTest, FrozenAxesKeepADiscFlatUnderATorqueImpulse) {
    Rigidbody& disc = Disc("disc", {0, 3, 0}, false);
    // The torque has a part about each axis, yet just the turn about y may survive; a tilt would
    // show as up.y below 1.
    disc.AddTorque({1, 2, 3}, ForceMode::Impulse);
    Steps(5);
    EXPECT_EQ(disc.angularVelocity().x, 0.0f);
    EXPECT_EQ(disc.angularVelocity().z, 0.0f);
    EXPECT_GT(disc.angularVelocity().y, 0.0f);
    Vector3 up = disc.transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFalloffAndNothingBeyondItsRadius) {
    Rigidbody& near = Disc("near", {3, 0, 4}, false);  // 5 from the centre
    Rigidbody& far = Disc("far", {0, 0, 11}, false);   // beyond the radius
    for (Rigidbody* body : {&near, &far})
        body->AddExplosionForce(100, {0, 0, 0}, 10);
    Steps(1);
    // dv comes to 1, and the direction (3, 0, 4) / 5 splits it into 0.6 along x and 0.8 along z.
    float dv = 100 * 0.5f * DT;  // half the force at half the radius, mass 1
    EXPECT_NEAR(near.velocity().x, dv * 0.6f, 1e-5f);
    EXPECT_NEAR(near.velocity().z, dv * 0.8f, 1e-5f);
    EXPECT_EQ(far.velocity(), engine::math::ZERO);
}

TEST_F(RigidbodyTest, TransformsFollowBodiesAndSettingOneTeleportsTheBody) {
    Rigidbody& disc = Disc("disc", {0, 3, 0}, false);
    disc.SetVelocity({5, 0, 0});
    Steps(10);
    EXPECT_NEAR(disc.transform().position().x, 5 * 10 * DT, 1e-4f);
    // The body must take up the new place at the next step and move on from there: -4 + 0.1 =
    // -3.9.
    disc.transform().SetPosition({-4, 3, 2});
    Steps(1);
    EXPECT_NEAR(disc.transform().position().x, -4 + 5 * DT, 1e-4f);
    EXPECT_NEAR(disc.transform().position().z, 2, 1e-5f);
    EXPECT_NEAR(disc.velocity().x, 5, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(RigidbodyTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    Floor();
    Rigidbody& pusher = Disc("pusher", {-2, 0.1f, 0});
    pusher.SetIsKinematic(true);
    Rigidbody& disc = Disc("disc", {0, 0.1f, 0});
    for (int i = 0; i < 40; ++i) {
        // Forty moves of 0.05 carry the pusher from -2 to 0, so a disc kept at least 0.95 ahead of
        // it ends beyond 0.9.
        pusher.transform().Translate({0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(disc.transform().position().x, 0.9f);
    EXPECT_GE(disc.transform().position().x - pusher.transform().position().x, 0.95f);
}

}  // namespace
}  // namespace physics_test
