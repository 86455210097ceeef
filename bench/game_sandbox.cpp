// The sandbox, and the busiest level of the main catalogue, simulated headless with no drawing
// while a piece is moving, reported as simulated seconds per wall-clock second (BusiestLevel's
// counter "realtime"; aim: at least 5,000 on one core). TouchFrame sets a frame with a finger
// pulling on that level against an idle frame of it (counter "ratio"; aim: at most 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameServices.h"

#include "engine/EngineComponents.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/game_flow/GameCarromManager.h"

namespace {

void BM_SandboxWhileMoving(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    constexpr float DT = 1.0f / 60.0f;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::ResetGameState();
        auto scene = std::make_unique<engine::Scene>();
        scene->AddSystem<engine::PhysicsWorld>();
        engine::LoadSceneFile(*scene, "scenes/sandbox");
        scene->Frame(DT);
        auto* carrom = controller::GameCarromManager::carrom.get();
        carrom->GetComponent<engine::Rigidbody>()->SetVelocity(
            {14, 0, 40});  // a hard shot off the walls
        state.ResumeTiming();
        for (int frame = 0; frame < 180; ++frame)
            scene->Frame(DT);  // three seconds of play
        simulated += 180 * DT;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s_per_wall_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

// The level of main.json with the most objects (levels of a chapter grow busier; the last
// chapter's last level has as many as any).
constexpr const char* BUSIEST_LEVEL = "Theta/6";

// Frames until the shot carrom stops or leaves play (kept out of line, so that a profiler can
// be told to count this part alone).
[[gnu::noinline]] int PlayShot(engine::Scene& scene, const engine::GameObject& carrom,
                               const engine::Handle<engine::Rigidbody>& body, float dt) {
    int frames = 0;
    while (frames < 600 && body && controller::GameCarromManager::carrom.get() == &carrom &&
           engine::math::Magnitude(body->velocity()) > 0.05f) {
        scene.Frame(dt);
        ++frames;
    }
    return frames;
}

void BusiestLevel(benchmark::State& state) {
    engine::Log::SetEcho(false);
    constexpr float DT = 1.0f / 60.0f;
    app::Options options;
    options.headless = true;
    options.level = app::ParseLevelId(BUSIEST_LEVEL);
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto services = std::make_unique<app::GameServices>(options);
        auto scene = std::make_unique<engine::Scene>();
        app::AddCoreSystems(*scene);
        engine::LoadSceneFile(*scene, "scenes/main");
        app::AddDevelopmentAids(options, *scene);
        for (int frame = 0; frame < 600 && !controller::GameCarromManager::carrom; ++frame)
            scene->Frame(DT);
        for (int frame = 0; frame < 30; ++frame)
            scene->Frame(DT);  // the level settles
        engine::GameObject* carrom = controller::GameCarromManager::carrom.get();
        if (!carrom) {
            state.SkipWithError("the level did not start");
            return;
        }
        engine::Handle<engine::Rigidbody> body(carrom->GetComponent<engine::Rigidbody>());
        body->SetVelocity({-10, 0, 40});  // a hard shot up the board, off the walls
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        const int frames = PlayShot(*scene, *carrom, body, DT);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * DT;
        state.PauseTiming();
        scene.reset();
        services.reset();
        state.ResumeTiming();
    }
    state.counters["realtime"] = simulated / wall;
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
}

// Seconds taken by `frames` frames, each given the input queued for it (out of line, for a
// profiler to count alone).
[[gnu::noinline]] double TimeFrames(engine::Scene& scene, int frames, float dt) {
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame)
        scene.Frame(dt);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TouchFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    constexpr float DT = 1.0f / 60.0f;
    constexpr int FRAMES = 600;
    app::Options options;
    options.headless = true;
    options.level = app::ParseLevelId(BUSIEST_LEVEL);
    const engine::Vector2 centre(static_cast<float>(options.width) * 0.5f,
                                 static_cast<float>(options.height) * 0.5f);
    double idle = 0;
    double touch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto services = std::make_unique<app::GameServices>(options);
        auto scene = std::make_unique<engine::Scene>();
        app::AddCoreSystems(*scene);
        auto source = std::make_unique<engine::ScriptedInputSource>();
        engine::ScriptedInputSource& input = *source;
        scene->AddSystem<engine::InputSystem>(std::move(source));
        scene->AddSystem<engine::UiSystem>(*scene);
        engine::LoadSceneFile(*scene, "scenes/main");
        app::AddDevelopmentAids(options, *scene);
        for (int frame = 0; frame < 600 && !controller::GameCarromManager::carrom; ++frame)
            scene->Frame(DT);
        if (!controller::GameCarromManager::carrom) {
            state.SkipWithError("the level did not start");
            return;
        }
        for (int frame = 0; frame < 30; ++frame)
            scene->Frame(DT);  // the level settles
        state.ResumeTiming();
        idle += TimeFrames(*scene, FRAMES, DT);
        // A finger goes down mid-board and pulls back and forth, never letting go.
        input.Down(0, centre);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const float pull = 20.0f + static_cast<float>(frame % 100);
            input.Move(0, centre - engine::Vector2(0, pull));
        }
        scene->Frame(DT);  // the finger lands
        touch += TimeFrames(*scene, FRAMES, DT);
        state.PauseTiming();
        scene.reset();
        services.reset();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations()) * FRAMES;
    state.counters["idle_us"] = idle / frames * 1e6;
    state.counters["touch_us"] = touch / frames * 1e6;
    state.counters["ratio"] = touch / idle;
}

}  // namespace

BENCHMARK(TouchFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BusiestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandboxWhileMoving)->Unit(benchmark::kMillisecond)->UseRealTime();
