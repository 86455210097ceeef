// One frame drawn offscreen at the phone window's size (540 x 960) and waited for until the GL
// is done: game logic, the 3D scene, particles, lines and the interface overlay. The counter
// "budgetShare" is the frame's share of the 16.7 ms a 60 Hz frame may take (aim: at most 0.25),
// drawn as the renderer draws by default on the GL at hand (no multisampling on a software
// rasterizer, 4 samples on a GPU), for the showcase scene with its overlay
// (ShowcaseWithOverlay) and for the busiest level of the main catalogue with its HUD
// (LevelWithHud). "budgetShareNoMsaa" and "budgetShareMsaa" are the same frame with
// multisampling off and at 4 samples, taken in turn; each is the median over the frames timed.
// "samples" is the renderer's default on this GL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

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

// Appends the shares of the budget of `count` frames, after one untimed frame that makes the
// frame buffers anew.
void TimeShares(engine::Scene& scene, const engine::Renderer& renderer, int count,
                std::vector<double>& shares) {
    scene.Frame(1.0f / 60.0f);
    renderer.Finish();
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        scene.Frame(1.0f / 60.0f);
        renderer.Finish();
        shares.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
            FRAME_BUDGET_SECONDS);
    }
}

double Median(std::vector<double> values) {
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Warms up (shaders compile, particles reach their steady count), then times whole frames at
// the renderer's default multisampling, with it off and at 4 samples, in turn within each
// iteration.
void TimeFrames(benchmark::State& state, engine::Scene& scene, engine::Renderer& renderer) {
    for (int i = 0; i < 120; ++i)
        scene.Frame(1.0f / 60.0f);
    renderer.Finish();
    const int samples = renderer.multisampling();
    std::vector<double> byDefault, withoutMsaa, withMsaa;
    for (auto _ : state) {
        renderer.SetMultisampling(samples);
        TimeShares(scene, renderer, 4, byDefault);
        renderer.SetMultisampling(0);
        TimeShares(scene, renderer, 4, withoutMsaa);
        renderer.SetMultisampling(engine::Renderer::GPU_SAMPLES);
        TimeShares(scene, renderer, 4, withMsaa);
    }
    renderer.SetMultisampling(samples);
    state.counters["budgetShare"] = Median(byDefault);
    state.counters["budgetShareNoMsaa"] = Median(withoutMsaa);
    state.counters["budgetShareMsaa"] = Median(withMsaa);
    state.counters["samples"] = samples;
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

// The busiest level of main.json (the finale), played from its start with the HUD shown.
void LevelWithHud(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto context = OpenContext(state);
    if (!context)
        return;
    app::Options options;
    options.headless = true;
    options.level = app::ParseLevelId("Theta/6");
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
