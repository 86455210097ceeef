// The busiest level's solution replayed headless with a screenshot, against the same replay
// without one, both set up as the headless run sets them up. Only the written frame is drawn,
// so the screenshot adds the cost of that one frame: counter "ratio" is the replay with the
// screenshot, less its last frame and the PNG written of it ("drawnFrame_ms"), over the replay
// without (aim: at most 1.5). The offscreen context is made before the timing starts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "app/InputSession.h"
#include "app/Presentation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* LEVEL = "Theta/6";

struct Timed {
    double frames = 0;     // every frame but the last
    double lastFrame = 0;  // the last frame, and the screenshot written of it
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Replays the solution as `flickboard --headless --level ... --input ...` does.
Timed Replay(const app::Options& options) {
    app::GameServices services(options);
    app::Presentation presentation;
    if (!presentation.Open(options))
        return {};
    engine::Scene scene;
    app::AddCoreSystems(scene);
    auto input = app::InputSession::Start(options, scene);
    if (!input)
        return {};
    presentation.Attach(scene);
    if (!engine::LoadSceneFile(scene, "scenes/main"))
        return {};
    app::AddDevelopmentAids(options, scene);
    const int frames = input->frames().value_or(0);
    int frame = 0;
    presentation.DrawOnlyWhen([&] { return frame + 1 == frames; });
    Timed timed;
    auto start = Clock::now();
    for (; frame + 1 < frames; ++frame)
        scene.Frame(input->NextDt(options.dt));
    timed.frames = Since(start);
    start = Clock::now();
    scene.Frame(input->NextDt(options.dt));
    if (!options.screenshotPath.empty() && !presentation.WriteScreenshot(options.screenshotPath))
        return {};
    timed.lastFrame = Since(start);
    return timed;
}

void ReplayWithScreenshot(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const fs::path solution = fs::path(engine::TemplateLibrary::Default().dataDir()) / "solutions" /
                              (LEVEL + std::string(".json"));
    std::ifstream in(solution);
    const engine::Json json = engine::Json::parse(in);
    app::Options without;
    without.headless = true;
    without.level = app::ParseLevelId(LEVEL);
    without.inputPath = solution.string();
    without.seed = json["seed"].get<unsigned long long>();
    std::sscanf(json["size"].get<std::string>().c_str(), "%dx%d", &without.width, &without.height);
    app::Options with = without;
    with.screenshotPath = (fs::temp_directory_path() / "bench-app-screenshot.png").string();
    double plain = 0, shot = 0, drawn = 0;
    for (auto _ : state) {
        const Timed a = Replay(without);
        const Timed b = Replay(with);
        if (a.frames <= 0 || b.frames <= 0) {
            state.SkipWithError("the replay did not run");
            return;
        }
        plain += a.frames + a.lastFrame;
        shot += b.frames + b.lastFrame;
        drawn += b.lastFrame;
    }
    fs::remove(with.screenshotPath);
    const double n = static_cast<double>(state.iterations());
    state.counters["without_ms"] = plain / n * 1e3;
    state.counters["with_ms"] = shot / n * 1e3;
    state.counters["drawnFrame_ms"] = drawn / n * 1e3;
    state.counters["ratio"] = (shot - drawn) / plain;
}

}  // namespace

BENCHMARK(ReplayWithScreenshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
