// The interface's share of a frame: the showcase overlay laid out, its touches dispatched and
// its draw list filled at 540 x 960, reported as a fraction of a 60 Hz frame's 16.7 ms budget.
// With a changing label, the cost includes rendering that text again every frame.
#include <benchmark/benchmark.h>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60.0;

// Scene, template and draw list are made once, outside the timed loop, so only the touch, the
// optional label change, the frame and the filling of the list are measured.
void RunOverlay(benchmark::State& state, bool changingText) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::Scene scene;
    // The reference is taken before the pointer is moved into the scene: the move leaves `source`
    // null, while the object stays at its address.
    auto source = std::make_unique<engine::ScriptedInputSource>();
    engine::ScriptedInputSource& touches = *source;
    scene.AddSystem<engine::InputSystem>(std::move(source));
    auto& ui = scene.AddSystem<engine::UiSystem>(scene);
    std::vector<engine::DataError> errors;
    auto tmpl = engine::TemplateLibrary::Default().Load("ui/showcase_overlay", errors);
    if (!tmpl ||
        !engine::TemplateBuilder(scene, engine::TemplateLibrary::Default()).Build(*tmpl).ok()) {
        state.SkipWithError("the showcase overlay did not load");
        return;
    }
    auto* count = scene.Find("ShowcaseOverlay/Coins/Count")->GetComponent<engine::Text>();

    engine::DrawList2D list;
    int frame = 0;
    // The finger goes down once and is not lifted, so each move in the loop belongs to a held
    // touch.
    touches.Down(0, {270, 150});
    for (auto _ : state) {
        // The finger creeps from x = 270 to 289 over twenty frames and then jumps back, so its
        // position differs from the frame before.
        touches.Move(0, {270.0f + static_cast<float>(frame % 20), 150});
        if (changingText)
            count->SetText("x " + std::to_string(frame));
        scene.Frame(1.0f / 60.0f);
        list.Clear();
        ui.FillOverlay(list);
        benchmark::DoNotOptimize(list.items().data());
        ++frame;
    }
    // The rate divides by the elapsed seconds and the inversion turns the result over. With 1200
    // frames in 0.5 s: 1200 / 60 = 20 s of budget, 20 / 0.5 = 40, inverted 0.025, or 2.5% of a
    // frame.
    state.counters["frame_budget_fraction"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_BUDGET_SECONDS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_InterfaceFrame(benchmark::State& state) {
    RunOverlay(state, false);
}
void BM_InterfaceFrameWithChangingText(benchmark::State& state) {
    RunOverlay(state, true);
}

}  // namespace

BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterfaceFrameWithChangingText)->Unit(benchmark::kMicrosecond);
