// The breakable wall's shatter in the objects development scene, simulated headless with no
// drawing: the carrom is shot up the middle into the wall. Each frame is timed; the counters
// "ratio" compare the frame that breaks the wall (BreakFrame) and the slowest frame while its
// fragments live (FragmentFrames: every frame that begins with a fragment shown, the one that
// switches the last ones off included) with a normal frame of the same level (the median frame
// of the shot before the break). Aim: at most 3 for both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/level_objects/Fragment.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

struct ShatterTimes {
    double normal = 0;     // median frame before the break
    double broke = 0;      // the frame that broke the wall
    double fragments = 0;  // the slowest frame while fragments lived
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

bool FragmentsLive(const engine::Scene& scene) {
    for (const engine::GameObject* root : scene.roots()) {
        if (root && root->activeInHierarchy() && root->GetComponent<interaction::Fragment>())
            return true;
    }
    return false;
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
    using Clock = std::chrono::steady_clock;
    std::vector<double> before;
    std::vector<double> after;
    ShatterTimes times;
    bool broken = false;
    for (int frame = 0; frame < 240; ++frame) {
        if (broken && !FragmentsLive(*scene))
            break;
        auto t0 = Clock::now();
        scene->Frame(DT);
        double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (broken) {
            after.push_back(seconds);
        } else if (!wall->activeSelf()) {
            broken = true;
            times.broke = seconds;
        } else {
            before.push_back(seconds);
        }
    }
    times.normal = Median(before);
    times.fragments = after.empty() ? 0.0 : *std::max_element(after.begin(), after.end());
    return times;
}

// Runs the shatter once per iteration; the counter is the median over iterations of the chosen
// frame over that run's normal frame.
template <double ShatterTimes::*Frame>
void ShatterRatio(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    std::vector<double> ratios;
    std::vector<double> frames;
    std::vector<double> normals;
    for (auto _ : state) {
        ShatterTimes times = Shatter();
        if (times.normal <= 0) {
            state.SkipWithError("the objects scene has no breakable wall or carrom");
            return;
        }
        ratios.push_back(times.*Frame / times.normal);
        frames.push_back(times.*Frame);
        normals.push_back(times.normal);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["frame_us"] = Median(frames) * 1e6;
    state.counters["normal_us"] = Median(normals) * 1e6;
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
