// The world looks again only at what changed: every change a collider or body can undergo is
// seen by the next query or step, and nothing that stood still is looked at.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;

namespace physics_test {
namespace {

class PoseSyncTest : public PhysicsFixture {
  protected:
    // Where a ray from x = -10 along +x at y = z = 0 first meets something solid.
    float HitX() {
        RaycastHit hit;
        return world.Raycast(Ray{{-10, 0, 0}, {1, 0, 0}}, hit, engine::PhysicsWorld::UNLIMITED,
                             engine::PhysicsWorld::DEFAULT_RAYCAST_LAYERS,
                             QueryTriggerInteraction::Ignore)
                   ? hit.point.x
                   : 1e9f;
    }
    static engine::BoxCollider& BoxOf(engine::GameObject& object) {
        return *object.GetComponent<engine::BoxCollider>();
    }
};

TEST_F(PoseSyncTest, EachChangeOfAStillColliderIsSeenAndOnlyItIsLookedAt) {
    // Still boxes the ray never meets, which no sync should look at again.
    for (int i = 0; i < 20; ++i)
        Box("still", {static_cast<float>(i), 0, 5}, {1, 1, 1});
    engine::GameObject& holder = scene().CreateGameObject("holder");
    engine::GameObject& other = scene().CreateGameObject("other");
    other.transform().SetLocalPosition({3, 0, 0});
    struct Case {
        const char* change;
        std::function<void(engine::GameObject& box)> make;
        float hitX;  // where the ray meets the box after the change
    };
    const Case cases[] = {
        {"moved",
         [](engine::GameObject& b) {
             b.transform().SetPosition({2, 0, 0});
         },
         1.5f},
        {"turned",
         [](engine::GameObject& b) { b.transform().SetRotation(engine::math::Euler(0, 45, 0)); },
         -0.7071f},
        {"scaled",
         [](engine::GameObject& b) {
             b.transform().SetLocalScale({3, 1, 1});
         },
         -1.5f},
        {"parent moved",
         [&](engine::GameObject&) {
             holder.transform().SetPosition({1, 0, 0});
         },
         0.5f},
        {"parent scaled",
         [&](engine::GameObject&) {
             holder.transform().SetLocalScale({2, 1, 1});
         },
         -1.0f},
        {"re-parented",
         [&](engine::GameObject& b) { b.transform().SetParent(&other.transform(), false); }, 2.5f},
        {"centre",
         [](engine::GameObject& b) {
             BoxOf(b).SetCenter({1, 0, 0});
         },
         0.5f},
        {"size",
         [](engine::GameObject& b) {
             BoxOf(b).SetSize({4, 1, 1});
         },
         -2.0f},
        {"made a trigger", [](engine::GameObject& b) { BoxOf(b).SetIsTrigger(true); }, 1e9f},
        {"layer the ray ignores",
         [](engine::GameObject& b) { b.SetLayer(engine::PhysicsWorld::IGNORE_RAYCAST_LAYER); },
         1e9f},
    };
    for (const Case& c : cases) {
        holder.transform().SetPosition({0, 0, 0});
        holder.transform().SetLocalScale({1, 1, 1});
        engine::GameObject& box = scene().CreateGameObject(c.change, &holder.transform());
        box.AddComponent<engine::BoxCollider>();
        ASSERT_NEAR(HitX(), -0.5f, 1e-4f) << c.change;
        Steps(1);
        EXPECT_EQ(world.objectsLastSynced(), 0u) << c.change << ": nothing changed since";
        c.make(box);
        EXPECT_NEAR(HitX(), c.hitX, 1e-3f) << c.change;
        EXPECT_EQ(world.objectsLastSynced(), 1u) << c.change << ": the box alone";
        scene().DestroyImmediate(box);
    }
}

TEST_F(PoseSyncTest, OnlyBodiesThatMovedOrChangedAreLookedAt) {
    Floor();
    for (int i = 0; i < 10; ++i)
        Box("pillar", {static_cast<float>(2 * i - 10), 0.5f, 4}, {1, 1, 1});
    Disc("disc", {0, 0.1f, 0});
    Disc("other disc", {3, 0.1f, 0});
    engine::Rigidbody& lift = Disc("lift", {-3, 0.1f, 0}, false);
    lift.SetIsKinematic(true);
    Steps(2);
    // What the step wrote back, the discs' poses, is looked at once by the sync that follows.
    EXPECT_EQ(world.objectsLastSynced(), 2u) << "the discs, not the still lift";
    RaycastHit hit;
    world.Raycast(Ray{{-10, 0.1f, 0}, {1, 0, 0}}, hit);
    EXPECT_EQ(world.objectsLastSynced(), 2u) << "the discs the step moved";
    EXPECT_EQ(hit.rigidbody.get(), &lift);
    world.Raycast(Ray{{-10, 0.1f, 0}, {1, 0, 0}}, hit);
    EXPECT_EQ(world.objectsLastSynced(), 0u) << "nothing moved since";

    Steps(1);
    EXPECT_EQ(world.objectsLastSynced(), 0u);
    struct Case {
        const char* change;
        std::function<void()> make;
        std::size_t looked;  // by the next step, the two discs among them
    };
    const Case cases[] = {
        {"nothing", [] {}, 2},
        {"a pillar moved",
         [&] {
             scene().Find("pillar")->transform().Translate({0, 0, 0.1f});
         },
         3},
        {"the lift moved",
         [&] {
             lift.transform().Translate({0, 0.01f, 0});
         },
         3},
        {"the lift's radius",
         [&] { lift.GetComponent<engine::CylinderCollider>()->SetRadius(0.4f); }, 3},
        {"the lift's layer", [&] { lift.gameObject().SetLayer(3); }, 3},
    };
    for (const Case& c : cases) {
        c.make();
        Steps(1);
        EXPECT_EQ(world.objectsLastSynced(), c.looked) << c.change;
    }
    // The lift was built anew for its layer and carried on.
    world.Raycast(Ray{{-10, 0.11f, 0}, {1, 0, 0}}, hit);
    EXPECT_EQ(hit.rigidbody.get(), &lift);
    EXPECT_NEAR(hit.point.x, -3.4f, 1e-3f) << "its new radius";
}

// With no collider to tell the world, the body's own transform does.
TEST_F(PoseSyncTest, ABodyWithoutCollidersPutElsewhereByTheGameStaysThere) {
    engine::GameObject& object = scene().CreateGameObject("probe");
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    Steps(2);
    object.transform().SetPosition({5, 1, 0});
    Steps(1);
    EXPECT_EQ(object.transform().position(), engine::Vector3(5, 1, 0));
}

}  // namespace
}  // namespace physics_test
