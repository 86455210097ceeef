// One frame drawn offscreen at the phone window's size (540 x 960) and waited for until the GL
// is done: game logic, the 3D scene, particles, lines and the interface overlay. The counter
// "budgetShare" is the frame's share of the 16.7 ms a 60 Hz frame may take (aim: at most 0.25)
// for the showcase scene with its overlay (ShowcaseWithOverlay) and for the busiest level of
// the main catalogue with its HUD (LevelWithHud).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/game_flow/GameCarromManager.h"

namespace {

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60.0;

std::unique_ptr<engine::RenderContext> OpenContext(benchmark::State& state) {
    std::string error;
    auto context = engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error);
    if (!context)
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    return context;
}

// The interface as the game has it: touches first, then the layout that the renderer draws
// over the scene.
void AddInterface(engine::Scene& scene) {
    scene.AddSystem<engine::InputSystem>(std::make_unique<engine::ScriptedInputSource>());
    scene.AddSystem<engine::UiSystem>(scene);
}

// The mean share of the budget of `count` frames, after one untimed frame that makes the frame
// buffers anew.
double BudgetShare(engine::Scene& scene, const engine::Renderer& renderer, int count) {
    scene.Frame(1.0f / 60.0f);
    renderer.Finish();
    double budgets = 0.0;
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        scene.Frame(1.0f / 60.0f);
        renderer.Finish();
        budgets += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   FRAME_BUDGET_SECONDS;
    }
    return budgets / count;
}

// Warms up (shaders compile, particles reach their steady count), then times whole frames as
// the game draws them (4x multisampling); "budgetShareNoMsaa" is the same with multisampling
// switched off, taken in turn within each iteration.
void TimeFrames(benchmark::State& state, engine::Scene& scene, engine::Renderer& renderer) {
    for (int i = 0; i < 120; ++i)
        scene.Frame(1.0f / 60.0f);
    renderer.Finish();
    const int samples = renderer.multisampling();
    double withMsaa = 0.0;
    double withoutMsaa = 0.0;
    for (auto _ : state) {
        renderer.SetMultisampling(samples);
        withMsaa += BudgetShare(scene, renderer, 4);
        renderer.SetMultisampling(0);
        withoutMsaa += BudgetShare(scene, renderer, 4);
    }
    renderer.SetMultisampling(samples);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["budgetShare"] = withMsaa / iterations;
    state.counters["budgetShareNoMsaa"] = withoutMsaa / iterations;
}

void ShowcaseWithOverlay(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto context = OpenContext(state);
    if (!context)
        return;
    engine::RegisterEngineComponents();
    engine::Random::InitState(1);
    engine::Scene scene;
    AddInterface(scene);
    auto& renderer = scene.AddSystem<engine::Renderer>(*context);
    if (!engine::LoadSceneFile(scene, FLICKBOARD_DATA_DIR "/scenes/showcase.json")) {
        state.SkipWithError("the showcase scene did not load");
        return;
    }
    TimeFrames(state, scene, renderer);
}

// The level of main.json with the most objects, played from its start with the HUD shown.
void LevelWithHud(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto context = OpenContext(state);
    if (!context)
        return;
    app::Options options;
    options.headless = true;
    options.level = app::ParseLevelId("Theta/3");
    app::GameServices services(options);
    engine::Scene scene;
    app::AddCoreSystems(scene);
    AddInterface(scene);
    auto& renderer = scene.AddSystem<engine::Renderer>(*context);
    if (!engine::LoadSceneFile(scene, "scenes/main")) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    app::AddDevelopmentAids(options, scene);
    for (int frame = 0; frame < 600 && !controller::GameCarromManager::carrom; ++frame)
        scene.Frame(1.0f / 60.0f);
    if (!controller::GameCarromManager::carrom) {
        state.SkipWithError("the level did not start");
        return;
    }
    TimeFrames(state, scene, renderer);
}

}  // namespace

BENCHMARK(ShowcaseWithOverlay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LevelWithHud)->Unit(benchmark::kMillisecond)->UseRealTime();
