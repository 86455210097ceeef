// The shipped carrom meeting the shipped level objects in a running physics world: each volume
// sees the carrom enter once, whatever the carrom is built of, and the carrom's core still
// meets the walls it is crushed against.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/Teleporter.h"
#include "game/piece/Durability.h"
#include "support/SceneFixture.h"

namespace {

using engine::Vector3;

// Counts the colliders of one object tree (the carrom) that the volume it sits on is told of.
class EntryCounter : public engine::Component {
  public:
    engine::Handle<engine::GameObject> piece;
    int entries = 0;

    void OnTriggerEnter(engine::Collider& other) override {
        engine::GameObject* p = piece.get();
        if (p && other.transform().IsChildOf(p->transform()))
            ++entries;
    }
};

// A floor, the services the pickups call, and the carrom of the shipped template far from the
// object under test.
class CarromEntryTest : public testing_support::SceneFixture {
  protected:
    CarromEntryTest() {
        controller::GameStateManager::Reset();
        scene().AddSystem<engine::PhysicsWorld>();
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [{"type": "AudioManager"}, {"type": "EffectManager"}]},
            {"name": "Floor", "layer": 10, "position": [0, -0.5, 0], "scale": [40, 1, 40],
             "components": [{"type": "BoxCollider", "material": {"friction": 0.05}}]},
            {"prefab": "piece/carrom", "name": "Carrom", "position": [0, 0.25, -10]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        carrom = scene().Find("Board/Carrom");
        body = carrom->GetComponent<engine::Rigidbody>();
        Step(10, 0.02f);  // settled on the floor
    }
    ~CarromEntryTest() override { controller::GameStateManager::Reset(); }

    engine::GameObject& Place(const std::string& prefab, const Vector3& at) {
        auto result = Build(R"({"prefab": ")" + prefab + R"(", "name": "Object", "position": [)" +
                            std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                            std::to_string(at.z) + "]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return *result.roots.front();
    }
    // Sets the carrom down, at rest, on the floor at (x, z).
    void MoveCarrom(float x, float z) {
        body->SetVelocity({0, 0, 0});
        carrom->transform().SetPosition({x, 0.125f, z});
    }

    engine::GameObject* carrom;
    engine::Rigidbody* body;
};

TEST_F(CarromEntryTest, EveryKindOfVolumeTakesTheCarromOnce) {
    auto& audio = *controller::AudioManager::Instance();
    auto* durability = carrom->GetComponent<player::Durability>();
    auto sounds = [&](SoundEffect effect) {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), effect));
    };
    // What each kind does per entry; the volumes that stay count the carrom's colliders told to
    // them, the pickups vanish on their first entry.
    struct Case {
        const char* prefab;
        float height;  // of the template's own position
        std::function<int(const EntryCounter&)> taken;
    };
    const Case cases[] = {
        {"points/end_one", 0.02f, [](const EntryCounter& c) { return c.entries; }},
        {"points/checkpoint", 0.01f, [](const EntryCounter& c) { return c.entries; }},
        {"pickups/coin", 0.3f, [&](const EntryCounter&) { return sounds(SoundEffect::GetCoin); }},
        {"pickups/healing_coin", 0.3f,
         [&](const EntryCounter&) { return (durability->durability - 4) / 8; }},
        {"pickups/obstacle", 0.3f, [&](const EntryCounter&) { return sounds(SoundEffect::Dead); }},
        // Last: the carrom glides off to the teleporter's destination.
        {"pickups/teleporter", 0.01f, [](const EntryCounter& c) { return c.entries; }},
    };
    float x = -12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        x += 4;
        engine::GameObject& volume = Place(c.prefab, {x, c.height, 0});
        auto& counter = volume.AddComponent<EntryCounter>();
        counter.piece = carrom;
        audio.played.clear();
        durability->durability = 4;
        Step(1, 0.02f);
        MoveCarrom(x, 0);
        Step(5, 0.02f);
        EXPECT_EQ(c.taken(counter), 1);
        carrom->SetActive(true);  // after the obstacle
        MoveCarrom(x, -10);
        Step(2, 0.02f);
    }
}

TEST_F(CarromEntryTest, OneCarromOnAnEndPointPalesItOnceAndLeavingRestoresIt) {
    engine::GameObject& end = Place("points/end_one", {0, 0.02f, 0});
    auto* endpoint = end.GetComponent<interaction::Endpoint>();
    engine::Material& material = end.GetComponent<engine::MeshRenderer>()->material();
    const engine::Color authored = material.color;
    Step(1, 0.02f);

    MoveCarrom(0, 0);
    Step(5, 0.02f);
    EXPECT_EQ(endpoint->count, 1);
    EXPECT_NEAR(engine::math::RGBToHSV(material.color).s, engine::math::RGBToHSV(authored).s - 0.3f,
                1e-4f);

    MoveCarrom(0, -10);
    Step(5, 0.02f);
    EXPECT_EQ(endpoint->count, 0);
    EXPECT_EQ(material.color, authored);
}

TEST_F(CarromEntryTest, AWallEnteringTheCoreOfAStillCarromCrushesIt) {
    // Held still, so the wall passes into it without pushing it away.
    body->SetIsKinematic(true);
    MoveCarrom(0, 0);
    engine::GameObject& wall = Place("walls/normal", {5, 0.5f, 0});
    Step(2, 0.02f);
    ASSERT_TRUE(carrom->activeSelf());

    wall.transform().SetPosition({0.4f, 0.5f, 0});  // its face 0.1 past the carrom's centre
    Step(2, 0.02f);
    EXPECT_FALSE(carrom->activeSelf());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Dead by crushing"));
}

TEST_F(CarromEntryTest, ATeleportGlideCrossesWallsUnharmed) {
    // A teleporter exists to carry the carrom over what it could not pass: the walls crossed
    // on the way neither crush nor wear it.
    auto* durability = carrom->GetComponent<player::Durability>();
    const int before = durability->durability;
    auto walls = Build(R"({"name": "Walls", "children": [
        {"prefab": "walls/normal", "position": [0, 0.5, -4], "scale": [8, 1, 1]},
        {"prefab": "walls/power", "position": [0, 0.5, 0], "scale": [8, 1, 1]}]})");
    ASSERT_TRUE(walls.ok()) << engine::JoinErrors(walls.errors);
    engine::GameObject& teleporter = Place("pickups/teleporter", {0, 0.01f, -10});
    teleporter.GetComponent<interaction::Teleporter>()->destination = {0, 0.125f, 6};
    Step(1, 0.02f);
    MoveCarrom(0, -10);
    Step(150, 0.02f);
    ASSERT_TRUE(carrom->activeSelf());
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Dead by crushing"));
    EXPECT_EQ(durability->durability, before);
    EXPECT_NEAR(carrom->transform().position().z, 6, 0.05f);
}

}  // namespace
