// The breakable wall's shatter in the objects development scene, simulated headless with no
// drawing: the carrom is shot up the middle into the wall. Each frame is timed: the frame that
// breaks the wall (BreakFrame) and the slowest frame while its fragments live (FragmentFrames:
// every frame that begins with a fragment shown, the one that switches the last ones off
// included). Their counters: "ratio", over a normal frame of the same level (the median frame of
// the shot before the break); "vsBullet", over plain Bullet creating the same 32 boxes (sizes,
// poses, masses and first velocities) in a world of the level's colliders as they stood at the
// break, and stepping them as long (its slowest frame; aim: at most 1.2); and "budgetShare",
// the frame's share of a 60 Hz frame (aim: at most 0.02).
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PartPlacement.h"
#include "engine/physics/detail/ShapeFactory.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/level_objects/Fragment.h"

namespace {

constexpr float DT = 1.0f / 60.0f;
constexpr double FRAME_BUDGET = 1.0 / 60.0;

struct ShatterTimes {
    double normal = 0;     // median frame before the break
    double broke = 0;      // the frame that broke the wall
    double fragments = 0;  // the slowest frame while fragments lived
    double bullet = 0;     // plain Bullet's slowest frame with the same boxes
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A collider of the level as it stood at the break: its shape in the world, and, for a moving
// body, its mass and velocities.
struct Solid {
    engine::ShapeSpec spec;
    engine::Pose pose;
    float mass = 0;  // 0: static
    bool trigger = false;
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 spin{0, 0, 0};
};

Solid SolidOf(const engine::Collider& collider) {
    engine::PartPlacement placement = engine::PartPlacement::InWorld(collider);
    Solid solid{placement.spec, placement.pose};
    solid.trigger = collider.isTrigger();
    const engine::Rigidbody* body = collider.attachedRigidbody();
    if (body && !body->isKinematic() && !collider.isTrigger()) {
        solid.mass = body->mass();
        solid.velocity = body->velocity();
        solid.spin = body->angularVelocity();
    }
    return solid;
}

// The same content in plain Bullet, set up as Bullet comes: the level's colliders, stepped a few
// times, then the fragments created and stepped frame by frame, each frame timed.
class PlainShatter {
  public:
    explicit PlainShatter(const std::vector<Solid>& level) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        for (const Solid& solid : level)
            Add(solid);
        // The level's own first steps (its pairs found, its contacts made) are not the boxes'.
        for (int i = 0; i < 3; ++i)
            world_.stepSimulation(DT, 0);
    }
    ~PlainShatter() {
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
    }
    PlainShatter(const PlainShatter&) = delete;
    PlainShatter& operator=(const PlainShatter&) = delete;

    // The slowest of `frames` frames: the first creates the boxes and steps, the rest step.
    // Like the game's, the boxes do not meet one another for their first APART_FRAMES (in
    // Bullet's way: a collision group of their own, left when the time is up).
    double SlowestFrame(const std::vector<Solid>& boxes, std::size_t frames) {
        double slowest = 0;
        std::size_t first = bodies_.size();
        for (std::size_t frame = 0; frame < frames; ++frame) {
            auto t0 = Clock::now();
            if (frame == 0) {
                for (const Solid& box : boxes)
                    Add(box, APART_GROUP, ~APART_GROUP);
            } else if (frame == APART_FRAMES) {
                for (std::size_t i = first; i < bodies_.size(); ++i) {
                    world_.removeRigidBody(bodies_[i].get());
                    world_.addRigidBody(bodies_[i].get());
                }
            }
            world_.stepSimulation(DT, 0);
            slowest = std::max(slowest, Seconds(t0));
        }
        return slowest;
    }

  private:
    static constexpr int APART_GROUP = 1 << 10;
    static constexpr std::size_t APART_FRAMES = 30;  // the game's half a second

    void Add(const Solid& solid, int group = 0, int mask = 0) {
        shapes_.push_back(engine::ShapeFactory::Create(solid.spec));
        btVector3 inertia(0, 0, 0);
        if (solid.mass > 0)
            shapes_.back()->calculateLocalInertia(solid.mass, inertia);
        btTransform start(
            btQuaternion(solid.pose.rotation.x, solid.pose.rotation.y, solid.pose.rotation.z,
                         solid.pose.rotation.w),
            btVector3(solid.pose.position.x, solid.pose.position.y, solid.pose.position.z));
        btRigidBody::btRigidBodyConstructionInfo info(solid.mass, nullptr, shapes_.back().get(),
                                                      inertia);
        info.m_startWorldTransform = start;
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies_.back();
        if (solid.trigger)
            body.setCollisionFlags(body.getCollisionFlags() |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body.setLinearVelocity(btVector3(solid.velocity.x, solid.velocity.y, solid.velocity.z));
        body.setAngularVelocity(btVector3(solid.spin.x, solid.spin.y, solid.spin.z));
        if (group != 0) {
            world_.addRigidBody(&body, group, mask);
        } else {
            world_.addRigidBody(&body);
        }
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

// The level's colliders in play, the fragments apart.
std::vector<Solid> LevelSolids(const engine::Scene& scene) {
    std::vector<Solid> solids;
    for (const engine::GameObject* root : scene.roots()) {
        if (!root)
            continue;
        for (const engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>()) {
            if (collider->enabled() &&
                !collider->gameObject().GetComponentInParent<interaction::Fragment>())
                solids.push_back(SolidOf(*collider));
        }
    }
    return solids;
}

std::vector<engine::GameObject*> LiveFragments(const engine::Scene& scene) {
    std::vector<engine::GameObject*> live;
    for (engine::GameObject* root : scene.roots()) {
        if (root && root->activeInHierarchy() && root->GetComponent<interaction::Fragment>())
            live.push_back(root);
    }
    return live;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

ShatterTimes Shatter() {
    game::ResetGameState();
    engine::Random::InitState(7);  // every run breaks the wall the same way
    auto scene = std::make_unique<engine::Scene>();
    scene->AddSystem<engine::PhysicsWorld>();
    engine::LoadSceneFile(*scene, "scenes/objects");
    for (int frame = 0; frame < 5; ++frame)
        scene->Frame(DT);
    engine::GameObject* wall = scene->Find("Level/Walls/Breakable");
    auto* carrom = controller::GameCarromManager::carrom.get();
    if (!wall || !carrom)
        return {};
    // From past the checkpoint, straight at the wall.
    engine::Vector3 start = carrom->transform().position();
    carrom->transform().SetPosition({0, start.y, -3});
    carrom->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 25});
    std::vector<double> before;
    std::vector<double> after;
    ShatterTimes times;
    bool broken = false;
    std::vector<Solid> level;   // as it stood at the break
    std::vector<Solid> pieces;  // the fragments as they start to fly
    for (int frame = 0; frame < 240; ++frame) {
        if (broken && LiveFragments(*scene).empty())
            break;
        auto t0 = Clock::now();
        scene->Frame(DT);
        double seconds = Seconds(t0);
        if (broken) {
            if (after.empty()) {
                for (engine::GameObject* piece : LiveFragments(*scene))
                    pieces.push_back(SolidOf(*piece->GetComponent<engine::Collider>()));
            }
            after.push_back(seconds);
        } else if (!wall->activeSelf()) {
            broken = true;
            times.broke = seconds;
            level = LevelSolids(*scene);
        } else {
            before.push_back(seconds);
        }
    }
    times.normal = Median(before);
    times.fragments = after.empty() ? 0.0 : *std::max_element(after.begin(), after.end());
    times.bullet = PlainShatter(level).SlowestFrame(pieces, after.size() + 1);
    return times;
}

// Runs the shatter once per iteration; each counter is the median over iterations.
template <double ShatterTimes::*Frame>
void ShatterRatio(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    std::vector<double> ratios;
    std::vector<double> vsBullet;
    std::vector<double> frames;
    std::vector<double> normals;
    std::vector<double> bullet;
    for (auto _ : state) {
        ShatterTimes times = Shatter();
        if (times.normal <= 0 || times.bullet <= 0) {
            state.SkipWithError("the objects scene has no breakable wall or carrom");
            return;
        }
        ratios.push_back(times.*Frame / times.normal);
        vsBullet.push_back(times.*Frame / times.bullet);
        frames.push_back(times.*Frame);
        normals.push_back(times.normal);
        bullet.push_back(times.bullet);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["vsBullet"] = Median(vsBullet);
    state.counters["budgetShare"] = Median(frames) / FRAME_BUDGET;
    state.counters["frame_us"] = Median(frames) * 1e6;
    state.counters["normal_us"] = Median(normals) * 1e6;
    state.counters["bullet_us"] = Median(bullet) * 1e6;
}

void BreakFrame(benchmark::State& state) {
    ShatterRatio<&ShatterTimes::broke>(state);
}
void FragmentFrames(benchmark::State& state) {
    ShatterRatio<&ShatterTimes::fragments>(state);
}

}  // namespace

BENCHMARK(BreakFrame)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(FragmentFrames)->Unit(benchmark::kMillisecond)->Iterations(30);
