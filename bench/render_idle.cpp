// A page of the main scene left alone, drawn as a window draws (a frame only when it differs
// from the one on screen), offscreen: frames drawn per second once the page's arrival has ended
// (counter "framesDrawnPerSecond"; aim: at most 2 on a still page), against the 60 a second
// the display would show. The main menu's hint, a finger showing the flick, plays three times
// (about 16 s) and then rests.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "app/InputSession.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float DT = 1.0f / 60.0f;
constexpr int SETTLE_FRAMES = 1200;  // twenty seconds: the page has come in, its animations done
constexpr int STILL_FRAMES = 600;

// `press`: the button pressed to reach the page from the main menu, or none for the menu.
void StillPage(benchmark::State& state, const char* press) {
    engine::Log::SetEcho(false);
    std::string error;
    auto context = engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error);
    if (!context) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    app::Options options;
    options.headless = true;
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / "bench-render-idle.json";
    if (*press) {
        std::ofstream(script) << R"({"steps": [{"wait": 40}, {"press": ")" << press << R"("}]})";
        options.inputPath = script.string();
    }
    engine::Screen::width = options.width;
    engine::Screen::height = options.height;
    double drawn = 0;
    double seconds = 0;
    for (auto _ : state) {
        app::GameServices services(options);
        engine::Scene scene;
        app::AddCoreSystems(scene);
        auto input = app::InputSession::Start(options, scene);
        auto& renderer = scene.AddSystem<engine::Renderer>(*context);
        renderer.SetDrawOnlyChanges(true);
        if (!input || !engine::LoadSceneFile(scene, "scenes/main")) {
            state.SkipWithError("the main scene did not load");
            return;
        }
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame)
            scene.Frame(DT);
        const long before = renderer.framesDrawn();
        for (int frame = 0; frame < STILL_FRAMES; ++frame)
            scene.Frame(DT);
        drawn += static_cast<double>(renderer.framesDrawn() - before);
        seconds += STILL_FRAMES * DT;
    }
    std::filesystem::remove(script);
    state.counters["framesDrawnPerSecond"] = drawn / seconds;
}

}  // namespace

BENCHMARK_CAPTURE(StillPage, MainMenu, "")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(StillPage, Chapters, "Screens/MainMenu/Play")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(StillPage, Settings, "Screens/MainMenu/Settings")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
