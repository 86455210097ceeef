// The cost of one physics step on a board: 60 discs moving among walls and trigger volumes,
// a crowd of 1,000 discs, 60 discs beside a field of 10,000 still pillars, each through our
// layer and through plain Bullet set up the same way (the ratio is our overhead; aim: at most
// 1.2), a breakable wall's 32 fragments spawned at once, and the cost of taking every body out
// of the world (aim: the same per object at any count).
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ShapeFactory.h"

using engine::Vector3;

namespace {

constexpr float DT = 0.02f;
constexpr float DISC_RADIUS = 0.5f;
constexpr float DISC_HALF_HEIGHT = 0.1f;

// The board: a floor and four walls, frictionless and fully elastic so the discs keep moving.
struct BoxSpec {
    Vector3 position;
    Vector3 size;
    bool trigger = false;
};
struct DiscSpec {
    Vector3 position;
    Vector3 velocity;
};
struct Board {
    std::vector<BoxSpec> boxes;
    std::vector<DiscSpec> discs;
    // Whether plain Bullet refreshes the bounds of static objects every step (its default); ours
    // never does, so a board of many still objects compares without it.
    bool plainUpdatesStatics = true;
};

// A floor of 2 * half by 2 * half with a wall round it.
std::vector<BoxSpec> Walls(float half) {
    float side = 2 * half;
    return {{{0, -0.5f, 0}, {side, 1, side}},
            {{-half, 0.5f, 0}, {0.2f, 1, side}},
            {{half, 0.5f, 0}, {0.2f, 1, side}},
            {{0, 0.5f, -half}, {side, 1, 0.2f}},
            {{0, 0.5f, half}, {side, 1, 0.2f}}};
}

// `triggers` coin volumes stand on an even grid over the board, as in a level.
Board MakeBoard(int discCount, int triggers = 0) {
    Board board;
    board.boxes = Walls(12);
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(triggers))));
    float spacing = side > 0 ? 22.0f / static_cast<float>(side) : 0.0f;
    for (int i = 0; i < triggers; ++i) {
        Vector3 at(-11.0f + spacing * (static_cast<float>(i % side) + 0.5f), 0.5f,
                   -11.0f + spacing * (static_cast<float>(i / side) + 0.5f));
        board.boxes.push_back({at, {0.3f, 1, 0.3f}, true});
    }
    engine::RandomSource random(11);
    for (int i = 0; i < discCount; ++i) {
        Vector3 at(-10.0f + 2.5f * static_cast<float>(i % 8), DISC_HALF_HEIGHT,
                   -10.0f + 2.5f * static_cast<float>(i / 8));
        board.discs.push_back({at, {random.Range(-30.0f, 30.0f), 0, random.Range(-30.0f, 30.0f)}});
    }
    return board;
}

// `count` discs on a grid 1.5 apart, on a board that fits them, all moving.
Board MakeCrowd(int count) {
    Board board;
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    float half = 0.75f * static_cast<float>(side) + 1.0f;
    board.boxes = Walls(half);
    engine::RandomSource random(13);
    for (int i = 0; i < count; ++i) {
        Vector3 at(1.5f * static_cast<float>(i % side) - half + 1.75f, DISC_HALF_HEIGHT,
                   1.5f * static_cast<float>(i / side) - half + 1.75f);
        board.discs.push_back({at, {random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)}});
    }
    return board;
}

// The 60-disc board beside a field of `count` still pillars (a large level's scenery).
Board MakeStillField(int count) {
    Board board = MakeBoard(60);
    board.plainUpdatesStatics = false;
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        Vector3 at(14.0f + static_cast<float>(i % side), 0.5f,
                   -12.0f + static_cast<float>(i / side));
        board.boxes.push_back({at, {0.3f, 1, 0.3f}});
    }
    return board;
}

// The board in our layer.
struct OurBoard {
    engine::Scene scene;
    engine::PhysicsWorld& world = scene.AddSystem<engine::PhysicsWorld>();

    explicit OurBoard(const Board& board) {
        engine::PhysicMaterial elastic{0.0f, 1.0f};
        for (const BoxSpec& spec : board.boxes) {
            engine::GameObject& box = scene.CreateGameObject("box");
            box.transform().SetPosition(spec.position);
            auto& collider = box.AddComponent<engine::BoxCollider>();
            collider.SetSize(spec.size);
            collider.SetIsTrigger(spec.trigger);
            collider.material = elastic;
        }
        for (const DiscSpec& spec : board.discs) {
            engine::GameObject& disc = scene.CreateGameObject("disc");
            disc.transform().SetPosition(spec.position);
            auto& collider = disc.AddComponent<engine::CylinderCollider>();
            collider.SetRadius(DISC_RADIUS);
            collider.SetHeight(2 * DISC_HALF_HEIGHT);
            collider.material = elastic;
            auto& body = disc.AddComponent<engine::Rigidbody>();
            body.SetConstraints({.freezeRotationX = true, .freezeRotationZ = true});
            body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
            body.SetVelocity(spec.velocity);
        }
    }
    void Step() { world.FixedStep(scene, DT); }
};

// The same board in plain Bullet: the same shapes, flags and step.
struct PlainBoard {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit PlainBoard(const Board& board) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(board.plainUpdatesStatics);
        for (const BoxSpec& spec : board.boxes) {
            btRigidBody& box =
                Add(engine::ShapeSpec{engine::ShapeSpec::Type::Box, spec.size * 0.5f},
                    spec.position, 0.0f);
            if (spec.trigger) {
                box.setCollisionFlags(box.getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
            }
        }
        for (const DiscSpec& spec : board.discs) {
            btRigidBody& body = Add(engine::ShapeSpec{engine::ShapeSpec::Type::Cylinder,
                                                      {DISC_RADIUS, DISC_HALF_HEIGHT, DISC_RADIUS}},
                                    spec.position, 1.0f);
            body.setActivationState(DISABLE_DEACTIVATION);
            body.setAngularFactor(btVector3(0, 1, 0));
            body.setCcdSweptSphereRadius(DISC_RADIUS);
            body.setCcdMotionThreshold(DISC_RADIUS);
            body.setDamping(0.0f, 1.0f - std::pow(1.0f / (1.0f + 0.05f * DT), 1.0f / DT));
            body.setLinearVelocity(btVector3(spec.velocity.x, spec.velocity.y, spec.velocity.z));
        }
    }
    ~PlainBoard() {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }
    btRigidBody& Add(const engine::ShapeSpec& spec, const Vector3& at, float mass) {
        shapes.push_back(engine::ShapeFactory::Create(spec));
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        info.m_friction = 0.0f;
        info.m_restitution = 1.0f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }
    void Step() { world.stepSimulation(DT, 0); }
};

void BM_StepOurs(benchmark::State& state) {
    engine::Log::SetEcho(false);
    OurBoard board(MakeBoard(static_cast<int>(state.range(0))));
    for (auto _ : state)
        board.Step();
}
BENCHMARK(BM_StepOurs)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_StepPlainBullet(benchmark::State& state) {
    PlainBoard board(MakeBoard(static_cast<int>(state.range(0))));
    for (auto _ : state)
        board.Step();
}
BENCHMARK(BM_StepPlainBullet)->Arg(60)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn, so they share the machine's state; the counter "ratio" is our
// step time over Bullet's (aim: at most 1.2). With `restartEvery`, both boards are built again
// (untimed) after that many steps, so that neither drifts far from the content it started with
// (plain Bullet lets fast discs through the walls, and a board that empties gets cheaper).
void StepSideBySide(benchmark::State& state, const Board& spec, int restartEvery = 0) {
    engine::Log::SetEcho(false);
    auto ours = std::make_unique<OurBoard>(spec);
    auto plain = std::make_unique<PlainBoard>(spec);
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0;
    double plainSeconds = 0;
    int steps = 0;
    for (auto _ : state) {
        if (restartEvery > 0 && ++steps > restartEvery) {
            state.PauseTiming();
            ours.reset();
            plain.reset();
            ours = std::make_unique<OurBoard>(spec);
            plain = std::make_unique<PlainBoard>(spec);
            steps = 1;
            state.ResumeTiming();
        }
        auto t0 = Clock::now();
        ours->Step();
        auto t1 = Clock::now();
        plain->Step();
        auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = oursSeconds / plainSeconds;
    state.counters["ours_us"] = oursSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["plain_us"] = plainSeconds * 1e6 / static_cast<double>(state.iterations());
}

// Argument: trigger volumes among the 60 discs.
void TriggerOverhead(benchmark::State& state) {
    StepSideBySide(state, MakeBoard(60, static_cast<int>(state.range(0))));
}
BENCHMARK(TriggerOverhead)->Arg(0)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Argument: discs, every one moving and meeting its neighbours.
void ManyDiscs(benchmark::State& state) {
    StepSideBySide(state, MakeCrowd(static_cast<int>(state.range(0))), 50);
}
BENCHMARK(ManyDiscs)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Argument: still pillars beside the board of 60 moving discs.
void StillObjects(benchmark::State& state) {
    StepSideBySide(state, MakeStillField(static_cast<int>(state.range(0))));
}
BENCHMARK(StillObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A breakable wall's burst: 32 small cubes with an explosion force and a torque impulse, spawned
// at once beside the moving discs; timed from the spawn through the first step that carries them.
void BM_FragmentBurst(benchmark::State& state) {
    engine::Log::SetEcho(false);
    OurBoard board(MakeBoard(60));
    engine::RandomSource random(3);
    std::vector<engine::GameObject*> fragments;
    for (auto _ : state) {
        for (int i = 0; i < 32; ++i) {
            engine::GameObject& cube = board.scene.CreateGameObject("fragment");
            cube.transform().SetPosition(
                {0.25f * static_cast<float>(i % 4), 0.5f + 0.25f * static_cast<float>(i / 4), 0});
            cube.transform().SetLocalScale({0.25f, 0.25f, 0.25f});
            cube.AddComponent<engine::BoxCollider>();
            auto& body = cube.AddComponent<engine::Rigidbody>();
            body.AddExplosionForce(1000, {0.4f, 0.5f, -1}, 250);
            body.AddTorque({random.Value(), random.Value(), random.Value()},
                           engine::ForceMode::Impulse);
            fragments.push_back(&cube);
        }
        board.Step();
        state.PauseTiming();
        for (engine::GameObject* cube : fragments)
            board.scene.DestroyImmediate(*cube);
        fragments.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FragmentBurst)->Unit(benchmark::kMicrosecond);

// Every disc of a settled board taken out, one object after another in the order they were made
// (as fading fragments go), and the step after it; the counter "usPerObject" is the cost per
// object removed (aim: the same at 250, 1,000 and 4,000).
void RemoveAll(benchmark::State& state) {
    engine::Log::SetEcho(false);
    int count = static_cast<int>(state.range(0));
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<OurBoard>(Board{});
        engine::GameObject& floor = board->scene.CreateGameObject("floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({1.2f * side + 2, 1, 1.2f * side + 2});
        std::vector<engine::GameObject*> discs;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& disc = board->scene.CreateGameObject("disc");
            disc.transform().SetPosition({1.2f * static_cast<float>(i % side - side / 2),
                                          DISC_HALF_HEIGHT,
                                          1.2f * static_cast<float>(i / side - side / 2)});
            auto& collider = disc.AddComponent<engine::CylinderCollider>();
            collider.SetRadius(DISC_RADIUS);
            collider.SetHeight(2 * DISC_HALF_HEIGHT);
            disc.AddComponent<engine::Rigidbody>();
            discs.push_back(&disc);
        }
        board->Step();
        board->Step();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (engine::GameObject* disc : discs)
            board->scene.DestroyImmediate(*disc);
        board->Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    state.counters["usPerObject"] =
        seconds * 1e6 / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(RemoveAll)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
