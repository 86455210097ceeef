/*
 * Checks how colliders take their shape from size, centre and scale, and how that shape behaves in
 * the physics world. The shape tests read the world back by casting a ray along +x and comparing
 * where it first hits with a hand-computed face position. The motion tests instead step the
 * simulation and look at where discs end up and which contacts were logged. Two further tests
 * build colliders from JSON and count debug lines. Edits are made between rays or steps with no
 * explicit rebuild, so each expectation also requires the world to pick up the change by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/data/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

using engine::Ray;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vector3;

namespace physics_test {
namespace {

class ColliderTest : public PhysicsFixture {
  protected:
    // A collider of kind T on `object`, built into the world before it is handed back.
    template <class T>
    static T& Placed(engine::GameObject& object) {
        // The ray's result is thrown away; the query is there to make the world take in the new
        // collider, so that a later setter edits an existing shape rather than one still waiting
        // to be built. The world is reached through the object because this is a static function,
        // callable from the captureless lambdas that the case table stores as plain function
        // pointers.
        T& collider = object.AddComponent<T>();
        RaycastHit hit;
        object.scene().GetSystem<engine::PhysicsWorld>()->Raycast(Ray{{-10, 5, 0}, {1, 0, 0}}, hit);
        return collider;
    }
    // Where a ray from x = -10 along +x first meets something.
    float HitX(float y = 0.0f) {
        // A miss returns 1e9, far beyond any real hit, and the tests compare with exactly that
        // value to show that nothing is in the way.
        RaycastHit hit;
        return world.Raycast(Ray{{-10, y, 0}, {1, 0, 0}}, hit) ? hit.point.x : 1e9f;
    }
};

TEST_F(ColliderTest, EachShapeFollowsTheWorldScaleOfItsObject) {
    struct Case {
        const char* name;
        void (*add)(engine::GameObject&);
        float expectedHalfWidth;  // along x, for a parent scaled (2, 3, 2) and a child (1, 1, 1.5)
    };
    // The world scale is (2, 3, 3). The box takes x alone: 0.5 * 2 = 1. The round shapes take
    // their radius from the largest scale that applies to it, here 3, so 0.5 * 3 = 1.5; using x
    // alone would give 1 for them too.
    const Case cases[] = {
        {"box", [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider>(); }, 1.0f},
        {"sphere", [](engine::GameObject& o) { o.AddComponent<engine::SphereCollider>(); }, 1.5f},
        {"capsule", [](engine::GameObject& o) { o.AddComponent<engine::CapsuleCollider>(); }, 1.5f},
        {"cylinder", [](engine::GameObject& o) { o.AddComponent<engine::CylinderCollider>(); },
         1.5f},
    };
    for (const Case& c : cases) {
        engine::GameObject& parent = scene().CreateGameObject("parent");
        parent.transform().SetLocalScale({2, 3, 2});
        engine::GameObject& child = scene().CreateGameObject(c.name, &parent.transform());
        child.transform().SetLocalScale({1, 1, 1.5f});
        c.add(child);
        EXPECT_NEAR(HitX(), -c.expectedHalfWidth, 2e-3f) << c.name;
        // Destroying the parent takes the child and its collider along. A shape left behind would
        // stand in the ray's path in the next case.
        scene().DestroyImmediate(parent);
    }
}

TEST_F(ColliderTest, ScaleAndSizeChangesReshapeAndSwitchingOffRemoves) {
    engine::GameObject& box = Box("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_NEAR(HitX(), -0.5f, 1e-4f);
    box.transform().SetLocalScale({4, 1, 1});
    EXPECT_NEAR(HitX(), -2, 1e-4f);
    box.GetComponent<engine::BoxCollider>()->SetSize({2, 1, 1});
    box.GetComponent<engine::BoxCollider>()->SetCenter({1, 0, 0});
    // Scale 4 applies to the size and the centre alike: the half width is 2 * 4 / 2 = 4 and the
    // centre moves to 1 * 4 = 4, so the near face lies at 4 - 4 = 0.
    EXPECT_NEAR(HitX(), 0, 1e-4f);
    box.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitX(), 1e9f);
    // The collider is enabled again before the object is deactivated, so the next miss can only
    // come from the inactive object.
    box.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    box.SetActive(false);
    EXPECT_EQ(HitX(), 1e9f);
    box.SetActive(true);
    EXPECT_NEAR(HitX(), 0, 1e-4f);
}

// A still collider's shape fields, each set on its own, reshape it.
TEST_F(ColliderTest, EachShapeFieldWrittenOnAStillColliderReshapesIt) {
    struct Case {
        const char* name;
        void (*edit)(engine::GameObject&);  // adds the collider, placed, then writes one field
        float y;                            // the ray's height
        float after;                        // where it then meets the shape
    };
    // Most rays pass through the middle, but the height cases cast at y = 1.2. The capsule of
    // height 3 and radius 0.5 has its upper cap centred at y = 1, so the ray passes 0.2 above that
    // centre and meets the cap at x = -sqrt(0.25 - 0.04) = -sqrt(0.21). The cylinder reaches y =
    // 1.5, so there the ray meets its straight side at -0.5.
    const Case cases[] = {
        {"box size",
         [](engine::GameObject& o) {
             Placed<engine::BoxCollider>(o).SetSize({3, 1, 1});
         },
         0, -1.5f},
        {"sphere radius",
         [](engine::GameObject& o) { Placed<engine::SphereCollider>(o).SetRadius(1); }, 0, -1},
        {"capsule radius",
         [](engine::GameObject& o) { Placed<engine::CapsuleCollider>(o).SetRadius(1); }, 0, -1},
        {"capsule height",
         [](engine::GameObject& o) { Placed<engine::CapsuleCollider>(o).SetHeight(3); }, 1.2f,
         -std::sqrt(0.21f)},
        {"cylinder radius",
         [](engine::GameObject& o) { Placed<engine::CylinderCollider>(o).SetRadius(1); }, 0, -1},
        {"cylinder height",
         [](engine::GameObject& o) { Placed<engine::CylinderCollider>(o).SetHeight(3); }, 1.2f,
         -0.5f},
    };
    for (const Case& c : cases) {
        engine::GameObject& object = scene().CreateGameObject(c.name);
        c.edit(object);
        EXPECT_NEAR(HitX(c.y), c.after, 2e-3f) << c.name;
        scene().DestroyImmediate(object);
        // A miss at the same height shows that the shape left the world with its object, and
        // leaves the path clear for the next case.
        EXPECT_EQ(HitX(c.y), 1e9f) << c.name;
    }
}

TEST_F(ColliderTest, StaticColliderFollowsItsParentsMovesAndScale) {
    engine::GameObject& parent = scene().CreateGameObject("parent");
    engine::GameObject& child = scene().CreateGameObject("child", &parent.transform());
    child.AddComponent<engine::BoxCollider>();
    EXPECT_NEAR(HitX(), -0.5f, 1e-4f);
    // Only the parent is touched from here on. Its move puts the near face at 3 - 0.5 = 2.5; its
    // scale then widens the half width to 2 and the face comes to 3 - 2 = 1.
    parent.transform().SetLocalPosition({3, 0, 0});
    EXPECT_NEAR(HitX(), 2.5f, 1e-4f);
    parent.transform().SetLocalScale({4, 1, 1});
    EXPECT_NEAR(HitX(), 1.0f, 1e-4f);
}

TEST_F(ColliderTest, CollidersOnChildrenAreOneBodyWithTheirRigidbody) {
    Rigidbody& body = Disc("body", {0, 0, 0}, false);
    engine::GameObject& arm = scene().CreateGameObject("arm", &body.transform());
    arm.transform().SetLocalPosition({0, 2, 0});
    arm.AddComponent<engine::BoxCollider>();
    // Ten steps of 0.02 s at speed 5 carry the body to z = 1. The arm first spans z from -0.5 to
    // 0.5, so the ray at z = 1 hits it only if it travelled with the body.
    body.SetVelocity({0, 0, 5});
    Steps(10);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Ray{{-10, 2, 1}, {1, 0, 0}}, hit));
    // The hit names the child's own collider, but its rigidbody and transform are those of the
    // body the collider belongs to.
    EXPECT_EQ(hit.collider.get(), arm.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(hit.rigidbody.get(), &body);
    EXPECT_EQ(hit.transform(), &body.transform());
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
}

TEST_F(ColliderTest, MovedStaticColliderPushesARestingDisc) {
    Floor();
    engine::GameObject& platform = Box("Platform", {-1.5f, 0.5f, 0}, {1, 1, 4});
    Rigidbody& disc = Disc("Disc", {0, 0.1f, 0});
    // A second disc rides on the platform as it starts to move (and turns kinematic).
    Rigidbody& rider = Disc("Rider", {-1.5f, 1.1f, 0});
    Log(rider.gameObject());
    Steps(10);
    // The platform moves 40 * 0.05 = 2, from x = -1.5 to 0.5, at 2.5 units per second. Its front
    // face starts 0.5 short of the disc's rim, so it has to catch the disc before it can push it.
    for (int i = 0; i < 40; ++i) {
        platform.transform().Translate({0.05f, 0, 0});
        Steps(1);
    }
    // Touching without overlap, the centres are the platform's half width plus the disc's radius
    // apart, 0.5 + 0.5; the check allows 0.02 of penetration.
    float gap = disc.transform().position().x - platform.transform().position().x;
    EXPECT_GT(disc.transform().position().x, 0.9f);
    EXPECT_GE(gap, 0.5f + 0.5f - 0.02f) << "pushed ahead, not run through";
    // Friction (0.6 g) brings the rider up to the platform's speed after slipping about 0.5.
    EXPECT_NEAR(rider.transform().position().x, 0.5f - 0.53f, 0.1f) << "carried along";
    ASSERT_EQ(journal.size(), 1u) << "one begin on the platform, kept while it moves";
    EXPECT_EQ(journal.front(), "1 Rider hit Platform");
}

TEST_F(ColliderTest, GrowingStaticColliderPushesARestingDisc) {
    Floor();
    engine::GameObject& platform = Box("Platform", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody& disc = Disc("Disc", {1.2f, 0.1f, 0});
    Steps(10);
    // Each step adds 0.04 to the width, so each side face advances 0.02. The face starts at 0.5
    // and the disc's rim at 0.7, so they meet after about ten steps and the rest of the growth
    // pushes.
    for (int i = 0; i < 50; ++i) {
        Vector3 s = platform.transform().localScale();
        platform.transform().SetLocalScale({s.x + 0.04f, 1, 1});
        Steps(1);
    }
    // The platform now reaches x = 1.5. Overlap is resolved over a few steps, so the disc
    // trails the growing face a little and then settles against it.
    EXPECT_GE(disc.transform().position().x - 0.5f, 1.5f - 0.1f);
    // With the growth over, these steps let the remaining overlap resolve, which is why the
    // tolerance drops from 0.1 to 0.01.
    Steps(20);
    EXPECT_GE(disc.transform().position().x - 0.5f, 1.5f - 0.01f);
}

TEST_F(ColliderTest, FastDiscDoesNotPassThroughAThinWall) {
    Floor();
    Box("Wall", {5, 0.5f, 0}, {0.1f, 1, 6});
    Rigidbody& disc = Disc("Disc", {0, 0.1f, 0});
    EventLog& log = Log(disc.gameObject());
    // Settling first puts the floor contact in the log ahead of the wall's, the order the final
    // checks rely on.
    Steps(2);
    // At 60 the disc covers 1.2 per step, more than its width and the wall's thickness together (1
    // + 0.1), so testing only the end positions of steps could miss the wall.
    disc.SetVelocity({60, 0, 0});
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        // Checked after every step, so a disc that went through and came back would still fail.
        ASSERT_LT(disc.transform().position().x, 5.0f) << "after step " << step;
    }
    ASSERT_EQ(log.collisions.size(), 2u);  // the floor, then the wall
    EXPECT_EQ(log.collisions.back().gameObject()->name(), "Wall");
}

TEST_F(ColliderTest, ComponentsAreAuthoredByTheirFieldNames) {
    auto result = Build(R"({"name": "piece", "scale": [1, 0.1, 1], "components": [
        {"type": "Rigidbody", "mass": 2.5, "drag": 0.5, "isKinematic": false,
         "useGravity": false, "freezeRotation": true, "collisionDetectionMode": "Continuous",
         "constraints": {"freezePositionY": true}},
        {"type": "CylinderCollider", "radius": 0.4, "height": 2, "center": [0, 0, 0],
         "material": {"friction": 0.1, "bounciness": 1, "bounceCombine": "Maximum"}},
        {"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 3]},
        {"type": "SphereCollider", "radius": 0.25},
        {"type": "CapsuleCollider", "radius": 0.25, "height": 1}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    engine::GameObject& piece = *result.roots.front();
    auto* body = piece.GetComponent<Rigidbody>();
    EXPECT_EQ(body->mass(), 2.5f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_TRUE(body->constraints().freezePositionY);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    auto* disc = piece.GetComponent<engine::CylinderCollider>();
    EXPECT_EQ(disc->material.bounceCombine, engine::PhysicMaterialCombine::Maximum);
    // The authored height 2 times the y scale 0.1 gives a full height of 0.2, hence a half extent
    // of 0.1.
    EXPECT_EQ(disc->Shape(piece.transform().lossyScale()).halfExtents.y, 0.1f);
    EXPECT_TRUE(piece.GetComponent<engine::BoxCollider>()->isTrigger());

    // An unknown enum name must fail the build, and the error has to name the offending field.
    auto bad = Build(R"({"name": "bad", "components": [
        {"type": "Rigidbody", "collisionDetectionMode": "Sometimes"}]})");
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(engine::JoinErrors(bad.errors).find("collisionDetectionMode"), std::string::npos);
}

TEST_F(ColliderTest, MaterialsCombineSoABouncyPieceBouncesOffAPlainWall) {
    Box("Wall", {2, 0, 0}, {0.2f, 2, 4});
    Rigidbody& disc = Disc("Disc", {0, 0, 0}, false);
    // Only the disc is made bouncy. Averaged with the wall's 0, the restitution is 0.5, so an
    // impact at 10 should return about -5, in the middle of the accepted range.
    disc.GetComponent<engine::CylinderCollider>()->material.bounciness = 1.0f;
    disc.SetVelocity({10, 0, 0});
    Steps(30);
    EXPECT_LT(disc.velocity().x, -4.0f) << "average of 1 and 0: half the speed back";
    EXPECT_GT(disc.velocity().x, -6.0f);
    // The two sides ask for different modes. Averaging would give 0.4, so 0.2 shows that Minimum
    // wins over Average.
    EXPECT_EQ(engine::PhysicMaterial::Combine(0.2f, engine::PhysicMaterialCombine::Minimum, 0.6f,
                                              engine::PhysicMaterialCombine::Average),
              0.2f);
}

TEST_F(ColliderTest, DebugDrawHandsOutLinesForTheColliders) {
    Box("box", {0, 0, 0}, {1, 1, 1});
    int lines = 0;
    world.DrawDebug([&](const Vector3& a, const Vector3& b, const engine::Color&) {
        // Zero-length segments are not counted, so the twelve edges of the box must be real lines;
        // extra lines are allowed.
        lines += engine::math::Distance(a, b) > 0 ? 1 : 0;
    });
    EXPECT_GE(lines, 12);
}

}  // namespace
}  // namespace physics_test
