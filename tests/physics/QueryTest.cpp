/*
 * Casts rays and sphere sweeps at a short row of boxes and checks which colliders come back, in
 * what order and with what distance, point and normal. The row is laid out before each QueryTest
 * case, and a hit list is flattened to one string so that a single comparison covers both
 * membership and order. Queries go through the world directly or through the static Physics calls,
 * which use the current scene's world. No step runs before them, so they must see colliders as
 * just placed.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using engine::Physics;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

namespace physics_test {
namespace {

// Along +x from the origin: a trigger at 2, solid boxes at 4 (layer 5), 6 (layer 2, ignored
// by default) and 8 (layer 9); each one unit wide.
class QueryTest : public PhysicsFixture {
  protected:
    // The near faces lie at x = 1.5, 3.5, 5.5 and 7.5; the distances expected along this row
    // follow from them.
    QueryTest() {
        Box("trigger", {2, 0, 0}, {1, 1, 1}, true);
        Box("five", {4, 0, 0}, {1, 1, 1}).SetLayer(5);
        Box("two", {6, 0, 0}, {1, 1, 1}).SetLayer(2);
        Box("nine", {8, 0, 0}, {1, 1, 1}).SetLayer(9);
    }
    // Each name is followed by a space, the last one too, so expected strings end in one and no
    // hits give "".
    static std::string Names(const std::vector<RaycastHit>& hits) {
        std::string out;
        for (const RaycastHit& hit : hits)
            out += hit.collider->gameObject().name() + " ";
        return out;
    }
};

TEST_F(QueryTest, RaysFindAllHitsNearestFirstUnderMasksAndTheTriggerRule) {
    const Ray ray{{0, 0, 0}, {2, 0, 0}};  // not a unit direction: queries normalise it
    // Bit n stands for layer n. Layer 2 stays set here, so "two" is found although the default
    // mask leaves it out.
    const int notNineOrEleven = ~((1 << 9) | (1 << 11));
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    const Case cases[] = {
        {PhysicsWorld::DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::UseGlobal,
         "trigger five nine "},
        {PhysicsWorld::ALL_LAYERS, QueryTriggerInteraction::Ignore, "five two nine "},
        {notNineOrEleven, QueryTriggerInteraction::Ignore, "five two "},
        {1 << 9, QueryTriggerInteraction::Collide, "nine "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(world.RaycastAll(ray, PhysicsWorld::UNLIMITED, c.mask, c.triggers)),
                  c.expected);
    }
    // The limit of 5 falls between the face of "five" at 3.5 and that of "nine" at 7.5.
    EXPECT_EQ(Names(world.RaycastAll(ray, 5.0f)), "trigger five ");

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "trigger");
    ASSERT_TRUE(Physics::Raycast(ray.origin, ray.direction, hit, PhysicsWorld::UNLIMITED,
                                 PhysicsWorld::DEFAULT_RAYCAST_LAYERS,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "five");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(hit.rigidbody);

    // This switch decides only for queries that defer to it; the explicit Collide below still
    // finds the trigger, whose face at 1.5 is within 3.
    world.queriesHitTriggers = false;
    EXPECT_EQ(Names(world.RaycastAll(ray)), "five nine ");
    EXPECT_EQ(Names(world.RaycastAll(ray, 3.0f, ~0, QueryTriggerInteraction::Collide)), "trigger ");
}

TEST_F(QueryTest, ARayDoesNotHitTheCollidersItStartsInside) {
    // The floor's top is at y = -10 and the disc, 0.2 high, stands on it. From the disc's centre
    // at -9.9 the floor is 0.1 away; from y = -8 the disc's top at -9.8 is 1.8 away.
    Box("floor", {0, -10.5f, 0}, {4, 1, 4});
    engine::Rigidbody& disc = Disc("disc", {0, -9.9f, 0}, false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(disc.transform().position(), {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    EXPECT_NEAR(hit.distance, 0.1f, 1e-4f);
    ASSERT_TRUE(world.Raycast(Ray{{0, -8, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.rigidbody.get(), &disc) << "from outside, the disc is hit";
    EXPECT_NEAR(hit.distance, 1.8f, 1e-3f);
}

TEST_F(QueryTest, SphereSweepReportsEveryHitWithDistancePointAndNormal) {
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0});
    EXPECT_EQ(Names(hits), "trigger five nine ");
    ASSERT_EQ(hits.size(), 3u);
    // Distance is how far the sphere's centre travels before its surface touches, 3.25 here, while
    // the point lies on the box's face at 3.5.
    EXPECT_NEAR(hits[1].distance, 3.5f - 0.25f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-3f);

    const int notNineOrEleven = ~((1 << 9) | (1 << 11));
    // The sphere would touch "nine" after 7.25, inside the limit of 10, so it is the mask that
    // drops it.
    hits = Physics::SphereCastAll({0, 0.4f, 0}, 0.25f, {1, 0, 0}, 10.0f, notNineOrEleven,
                                  QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(hits), "five two ");
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.25f, {-1, 0, 0}).empty());

    hits = Physics::SphereCastAll({4, 0, 0}, 0.25f, {1, 0, 0});  // starting inside "five"
    EXPECT_EQ(Names(hits), "five nine ");
    // Unlike a ray, a sweep does report a collider it starts inside, with fixed values: distance
    // 0, a zero point and a normal against the sweep. That point is not a place on the box.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, engine::math::ZERO);
    EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
    EXPECT_NEAR(hits[1].distance, 7.5f - 4.25f, 1e-3f);
}

TEST_F(QueryTest, QueriesSeeObjectsMadeAndMovedThisFrame) {
    engine::GameObject& late = Box("late", {0, 0, 1}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Names(world.RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 2.0f)), "late ");
    // No step separates the move from the next query, so the query itself has to pick up the new
    // transform.
    late.transform().SetPosition({0, 5, 0});
    EXPECT_EQ(Names(world.RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 2.0f)), "");
}

// Derives from the plain scene fixture because PhysicsFixture would add a physics world.
class NoWorldTest : public testing_support::SceneFixture {};

TEST_F(NoWorldTest, QueriesWithoutAPhysicsWorldHitNothingAndSaySo) {
    scene().CreateGameObject("box").AddComponent<engine::BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(Physics::SphereCastAll({0, 5, 0}, 1, {0, -1, 0}).empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "physics query made without a physics world in the current scene"));
    Step(3);  // colliders without a world are inert
}

}  // namespace
}  // namespace physics_test
