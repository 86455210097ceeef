// Flicks of the carrom at every speed a finger gives, in every direction, against the walls and
// pieces a level is made of. Each shot runs in a fresh world built with the game's own values;
// per shot we check that the hit was reported to both sides, that nothing sank into or passed
// through what it hit, that nothing fell through the floor, and that a wall gives back the same
// share of the speed wherever in a step the hit falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

namespace {

constexpr float DT = 0.02f;
constexpr float RADIUS = 0.5f;
constexpr float HALF_HEIGHT = 0.125f;
constexpr float BOUNCINESS = 0.65f;
// How deep a piece may end a step in what it hit: the contact solver resolves this much.
constexpr float SINK_ALLOWED = 0.01f;

// Counts the contact begins its object is told, by the other side's name.
struct HitRecorder : engine::Component {
    std::vector<std::string> others;
    std::vector<engine::Collision> hits;
    void OnCollisionEnter(const engine::Collision& c) override {
        others.push_back(c.gameObject()->name());
        hits.push_back(c);
    }
    long Count(const std::string& name) const {
        return std::count(others.begin(), others.end(), name);
    }
};

// A fresh board: a floor with its top at y = 0, and builders for the game's pieces.
struct Board {
    engine::Scene scene;
    engine::PhysicsWorld& world = scene.AddSystem<engine::PhysicsWorld>();

    Board() { Box("Floor", {0, -0.5f, 0}, 0, {120, 1, 120}); }

    // A wall with the game's material, turned `yaw` degrees about the vertical.
    engine::GameObject& Box(const std::string& name, const Vector3& at, float yaw,
                            const Vector3& size) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.transform().SetPosition(at);
        object.transform().SetRotation(engine::math::AngleAxis(yaw, engine::math::UP));
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.material.friction = 0.05f;
        box.material.bounciness = BOUNCINESS;
        object.AddComponent<HitRecorder>();
        return object;
    }

    // The carrom as its template makes it, resting on the floor.
    engine::Rigidbody& Carrom(const std::string& name, const Vector3& at) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.transform().SetPosition({at.x, HALF_HEIGHT, at.z});
        auto& disc = object.AddComponent<engine::CylinderCollider>();
        disc.SetRadius(RADIUS);
        disc.SetHeight(2 * HALF_HEIGHT);
        disc.material = {0.05f, BOUNCINESS, engine::PhysicMaterialCombine::Average,
                         engine::PhysicMaterialCombine::Maximum};
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(20);
        body.SetAngularDrag(0.5f);
        body.SetFreezeRotation(true);
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        object.AddComponent<HitRecorder>();
        return body;
    }

    void Step() { world.FixedStep(scene, DT); }
};

// The distance a shot runs before its hit: short enough for a slow disc to arrive against the
// floor's friction, and varied from shot to shot across one step's travel so that hits fall
// early and late in a step.
float Gap(float speed, int shotIndex) {
    float phase = static_cast<float>(shotIndex % 37) / 37.0f;
    return 0.2f + phase * std::max(speed * DT, 0.1f);
}

Vector3 Heading(float degrees) {
    float a = degrees * 3.14159265f / 180.0f;
    return {std::cos(a), 0, std::sin(a)};
}

// Walls: thickness along the shot, length across it.
struct WallKind {
    const char* name;
    float thickness;
    float length;
};
constexpr WallKind THIN{"thin", 0.2f, 8};
constexpr WallKind THICK{"thick", 1.0f, 8};
constexpr WallKind LONG{"long", 0.2f, 60};

// Speeds from a nudge to a full flick; the fractional parts move the hit about within a step.
constexpr float SPEEDS[] = {2.1f,  4.3f,  6.7f,  9.2f,  12.9f, 16.4f,
                            19.8f, 23.6f, 28.3f, 35.1f, 42.7f, 49.9f};

struct WallShot {
    WallKind wall;
    float speed;
    float heading;    // the wall's normal, towards the disc, reversed; degrees about the vertical
    float incidence;  // the shot's angle to that normal
};

std::string Describe(const WallShot& s) {
    std::ostringstream out;
    out << s.wall.name << " wall, " << s.speed << " units/s, heading " << s.heading
        << ", incidence " << s.incidence;
    return out.str();
}

std::vector<WallShot> WallShots() {
    std::vector<WallShot> shots;
    for (const WallKind& wall : {THIN, THICK, LONG}) {
        for (int k = 0; k < 24; ++k) {
            for (float speed : SPEEDS) {
                // Incidence cycles 0..45 with the heading, so every direction meets several.
                float incidence = static_cast<float>((k % 4) * 15);
                shots.push_back({wall, speed, 15.0f * static_cast<float>(k), incidence});
            }
        }
    }
    return shots;
}

void FireAtWall(const WallShot& shot, int shotIndex) {
    Board board;
    Vector3 normal = -Heading(shot.heading);  // from the wall towards the disc
    float gap = Gap(shot.speed, shotIndex);
    Vector3 face = -normal * (RADIUS + gap);
    Vector3 centre = face - normal * (shot.wall.thickness * 0.5f);
    engine::GameObject& wall = board.Box("Wall", {centre.x, 0.5f, centre.z}, -shot.heading,
                                         {shot.wall.thickness, 1, shot.wall.length});
    engine::Rigidbody& disc = board.Carrom("Carrom", {0, 0, 0});
    board.Step();  // settle onto the floor
    Vector3 aim =
        engine::math::Rotate(engine::math::AngleAxis(shot.incidence, engine::math::UP), -normal);
    disc.SetVelocity(aim * shot.speed);

    auto& discHits = *disc.GetComponent<HitRecorder>();
    float deepest = 0;  // how far the disc's rim went past the wall's face
    float lowest = HALF_HEIGHT;
    Vector3 after{0, 0, 0};
    bool reboundTaken = false;
    int steps = static_cast<int>((gap + 1.0f) / (shot.speed * DT)) + 6;
    for (int i = 0; i < steps; ++i) {
        board.Step();
        Vector3 p = disc.transform().position();
        deepest = std::max(deepest, RADIUS - glm::dot(p - face, normal));
        lowest = std::min(lowest, p.y);
        if (!reboundTaken && discHits.Count("Wall") > 0) {
            after = disc.velocity();
            reboundTaken = true;
        }
    }
    auto& wallHits = *wall.GetComponent<HitRecorder>();
    ASSERT_EQ(discHits.Count("Wall"), 1) << "the disc is told of the wall once";
    ASSERT_EQ(wallHits.Count("Carrom"), 1) << "the wall is told of the disc once";
    EXPECT_LT(deepest, SINK_ALLOWED) << "sank into or passed the wall";
    EXPECT_GT(lowest, HALF_HEIGHT - SINK_ALLOWED) << "fell through the floor";
    EXPECT_EQ(discHits.Count("Floor"), 1) << "sliding on the floor is one contact throughout";
    const engine::Collision& hit = discHits.hits[discHits.others[0] == "Wall" ? 0 : 1];
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(glm::dot(hit.GetContact(0).normal, normal), 1.0f, 1e-3f);
    float in = -glm::dot(hit.relativeVelocity, normal);
    float out = glm::dot(after, normal);
    ASSERT_GT(in, 0.0f);
    // Floor friction takes up to 0.07 units/s in the step of the hit.
    EXPECT_NEAR(out / in, BOUNCINESS, 0.035f) << "in " << in << ", out " << out;
}

TEST(FlickSweep, EveryWallHitIsReportedNothingPassesAndTheReboundIsSteady) {
    engine::Log::SetEcho(false);
    std::vector<WallShot> shots = WallShots();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(Describe(shots[i]));
        FireAtWall(shots[i], static_cast<int>(i));
    }
}

// A shot at another carrom, at rest or coming slowly towards or away from the shooter, hitting
// it full or off centre.
struct DiscShot {
    float speed;
    float heading;
    float offset;       // across the shot, in units
    float targetSpeed;  // along the shot; negative comes towards the shooter
};

std::string Describe(const DiscShot& s) {
    std::ostringstream out;
    out << s.speed << " units/s, heading " << s.heading << ", offset " << s.offset << ", target at "
        << s.targetSpeed;
    return out.str();
}

TEST(FlickSweep, AFlickedCarromNeverPassesThroughAnotherAndBothAreTold) {
    engine::Log::SetEcho(false);
    std::vector<DiscShot> shots;
    const float offsets[] = {0.0f, 0.45f, 0.85f};
    const float targetSpeeds[] = {0.0f, -3.0f, 2.5f, -7.0f};
    int k = 0;
    for (float speed : SPEEDS) {
        for (float target : targetSpeeds) {
            for (float offset : offsets) {
                if (target > 0 && speed <= target + 1)
                    continue;  // the shooter would never catch up
                shots.push_back({speed, 15.0f * static_cast<float>(k++ % 24), offset, target});
            }
        }
    }
    int shotIndex = 0;
    for (const DiscShot& shot : shots) {
        SCOPED_TRACE(Describe(shot));
        Board board;
        Vector3 along = Heading(shot.heading);
        Vector3 across{-along.z, 0, along.x};
        float gap = Gap(shot.speed, shotIndex++);
        engine::Rigidbody& shooter = board.Carrom("Shooter", {0, 0, 0});
        engine::Rigidbody& target =
            board.Carrom("Target", along * (2 * RADIUS + gap) + across * shot.offset);
        board.Step();
        shooter.SetVelocity(along * shot.speed);
        target.SetVelocity(along * shot.targetSpeed);
        float closest = 1e9f;
        float lowest = HALF_HEIGHT;
        float closing = shot.speed - shot.targetSpeed;
        int steps = static_cast<int>((gap + 1.0f) / (closing * DT)) + 6;
        for (int i = 0; i < steps; ++i) {
            board.Step();
            Vector3 d = target.transform().position() - shooter.transform().position();
            d.y = 0;
            closest = std::min(closest, glm::length(d));
            lowest = std::min(
                {lowest, shooter.transform().position().y, target.transform().position().y});
        }
        EXPECT_EQ(shooter.GetComponent<HitRecorder>()->Count("Target"), 1);
        EXPECT_EQ(target.GetComponent<HitRecorder>()->Count("Shooter"), 1);
        EXPECT_GT(closest, 2 * RADIUS - SINK_ALLOWED) << "the discs sank into each other";
        EXPECT_GT(lowest, HALF_HEIGHT - SINK_ALLOWED) << "a disc fell through the floor";
        // Passing through would leave the shooter ahead of the target.
        float order =
            glm::dot(target.transform().position() - shooter.transform().position(), along);
        if (shot.offset == 0.0f) {
            EXPECT_GT(order, 0.0f) << "the shooter passed the target";
        }
    }
}

// Forty carroms flicked at once in every direction, in two pens of walls split by a kinematic
// wall that slides along its length: however many meet in one step, and in whatever order, none
// passes into another (a jam of three may squeeze a pair a little, never by a step's travel)
// and none passes a wall (the sliding one included) or the floor.
TEST(FlickSweep, ACrowdFlickedAtOnceStaysApartAndInsideItsPens) {
    engine::Log::SetEcho(false);
    Board board;
    constexpr float HALF = 6.0f;
    constexpr float JAM_SQUEEZE = 0.15f;
    board.Box("North", {0, 0.5f, HALF}, 0, {2 * HALF, 1, 0.2f});
    board.Box("South", {0, 0.5f, -HALF}, 0, {2 * HALF, 1, 0.2f});
    board.Box("East", {HALF, 0.5f, 0}, 0, {0.2f, 1, 2 * HALF});
    board.Box("West", {-HALF, 0.5f, 0}, 0, {0.2f, 1, 2 * HALF});
    engine::GameObject& divider = board.Box("Divider", {0, 0.5f, 0}, 0, {2 * HALF, 1, 0.2f});
    divider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    std::vector<engine::Rigidbody*> discs;
    for (int i = 0; i < 40; ++i) {
        float side = i < 20 ? 1.0f : -1.0f;
        int k = i % 20;
        discs.push_back(&board.Carrom("Disc", {-4.5f + 2.25f * static_cast<float>(k % 5), 0,
                                               side * (1.2f + 1.2f * static_cast<float>(k / 5))}));
    }
    board.Step();
    engine::RandomSource random(5);
    for (engine::Rigidbody* disc : discs) {
        float heading = random.Range(0.0f, 360.0f);
        disc->SetVelocity(Heading(heading) * random.Range(6.0f, 14.0f));
    }
    float closest = 1e9f;
    float dividerGap = 1e9f;
    for (int step = 0; step < 120; ++step) {
        divider.transform().SetPosition(
            {0.3f * std::sin(0.2f * static_cast<float>(step)), 0.5f, 0});
        board.Step();
        SCOPED_TRACE(step);
        for (std::size_t i = 0; i < discs.size(); ++i) {
            Vector3 p = discs[i]->transform().position();
            float side = i < 20 ? 1.0f : -1.0f;
            // Squeezed in a jam a disc may press a little into a wall; passing it puts its centre
            // beyond.
            ASSERT_GT(side * p.z, 0.1f) << "disc " << i << " crossed the divider";
            dividerGap = std::min(dividerGap, side * p.z - 0.1f - RADIUS);
            ASSERT_LT(std::fabs(p.x), HALF - 0.1f) << "disc " << i << " left its pen";
            ASSERT_LT(std::fabs(p.z), HALF - 0.1f) << "disc " << i << " left its pen";
            ASSERT_GT(p.y, 0.0f) << "disc " << i << " fell through the floor";
            for (std::size_t j = i + 1; j < discs.size(); ++j) {
                Vector3 d = discs[j]->transform().position() - p;
                d.y = 0;
                closest = std::min(closest, glm::length(d));
            }
        }
    }
    EXPECT_GT(closest, 2 * RADIUS - JAM_SQUEEZE);
    EXPECT_GT(dividerGap, -SINK_ALLOWED) << "a disc sank into the sliding wall";
}

// The contact of a disc against a wall 60 units long, wherever along it and however the wall is
// turned: the reported separation is the true one.
TEST(FlickSweep, ADiscAgainstAVeryLongWallGetsTheTrueSeparationEverywhere) {
    engine::Log::SetEcho(false);
    int poses = 0;
    for (float yaw : {0.0f, 10.0f, 33.0f, 45.0f, 90.0f, 137.0f}) {
        for (float along = -29.0f; along <= 29.0f; along += 2.9f) {
            for (float depth : {0.004f, 0.02f}) {
                SCOPED_TRACE(testing::Message()
                             << "yaw " << yaw << ", along " << along << ", depth " << depth);
                Board board;
                engine::GameObject& wall = board.Box("Wall", {0, 0.5f, 0}, yaw, {0.2f, 1, 60});
                Vector3 normal =
                    engine::math::Rotate(engine::math::AngleAxis(yaw, engine::math::UP), {1, 0, 0});
                Vector3 length =
                    engine::math::Rotate(engine::math::AngleAxis(yaw, engine::math::UP), {0, 0, 1});
                engine::Rigidbody& disc =
                    board.Carrom("Carrom", normal * (0.1f + RADIUS - depth) + length * along);
                board.Step();
                ++poses;
                const auto& hits = disc.GetComponent<HitRecorder>()->hits;
                auto toWall = std::find_if(hits.begin(), hits.end(),
                                           [&](const auto& c) { return c.gameObject() == &wall; });
                ASSERT_NE(toWall, hits.end()) << "no contact reported";
                ASSERT_GE(toWall->contactCount(), 1);
                for (const engine::ContactPoint& point : toWall->contacts) {
                    EXPECT_NEAR(point.separation, -depth, 1e-4f);
                    EXPECT_NEAR(glm::dot(point.normal, normal), 1.0f, 1e-4f);
                }
            }
        }
    }
    EXPECT_GT(poses, 200);
}

}  // namespace
