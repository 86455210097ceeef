// One frame of the showcase scene drawn offscreen at the phone window's size (540 x 960):
// game logic, the 3D scene, particles, lines and the overlay, waited for until the GL is done.
// budget_fraction is the frame's share of the 16.7 ms a 60 Hz frame may take.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"

namespace {

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60.0;

void BM_ShowcaseFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::string error;
    auto context = engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error);
    if (!context) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::RegisterEngineComponents();
    engine::Random::InitState(1);
    engine::Scene scene;
    auto& renderer = scene.AddSystem<engine::Renderer>(*context);
    if (!engine::LoadSceneFile(scene, FLICKBOARD_DATA_DIR "/scenes/showcase.json")) {
        state.SkipWithError("the showcase scene did not load");
        return;
    }
    // Warm up: shaders compile and the particles reach their steady count.
    for (int i = 0; i < 120; ++i)
        scene.Frame(1.0f / 60.0f);
    renderer.Finish();

    double budgets = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.Frame(1.0f / 60.0f);
        renderer.Finish();
        budgets += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   FRAME_BUDGET_SECONDS;
    }
    state.counters["budget_fraction"] =
        benchmark::Counter(budgets, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
