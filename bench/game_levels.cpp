// Every kept solution (data/solutions/<Chapter>/<N>.json) replayed in process as
// `flickboard --level <Chapter>/<N> --input <solution>` plays it headless: its input script,
// the interface and physics, without drawing. AllLevels reports the slowest level's game time
// per wall-clock second of its frames (counter "slowestRealtime", the level in the label; aim:
// at least 5,000 on one core). Each level counts with the median of its replays, so that one
// replay held up by the machine does not name the slowest level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "app/InputSession.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"

namespace {

namespace fs = std::filesystem;

struct Solution {
    std::string level;  // "Alpha/1"
    app::Options options;
};

std::vector<Solution> LoadSolutions() {
    std::vector<fs::path> files;
    const fs::path folder = fs::path(engine::TemplateLibrary::Default().dataDir()) / "solutions";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<Solution> solutions;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        const engine::Json json = engine::Json::parse(in);
        Solution solution;
        solution.level = json["level"].get<std::string>();
        app::Options& options = solution.options;
        options.headless = true;
        options.level = app::ParseLevelId(solution.level);
        options.inputPath = file.string();
        options.seed = json["seed"].get<unsigned long long>();
        std::sscanf(json["size"].get<std::string>().c_str(), "%dx%d", &options.width,
                    &options.height);
        solutions.push_back(std::move(solution));
    }
    return solutions;
}

struct Played {
    double game = 0;  // seconds of game time
    double wall = 0;  // seconds its frames took
};

// Plays one solution as the headless run does; only its frames are timed.
Played Replay(const app::Options& options) {
    app::GameServices services(options);
    engine::Scene scene;
    app::AddCoreSystems(scene);
    auto input = app::InputSession::Start(options, scene);
    if (!input || !engine::LoadSceneFile(scene, "scenes/main"))
        return {};
    app::AddDevelopmentAids(options, scene);
    const int frames = input->frames().value_or(0);
    Played played;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !input->quitRequested(); ++i) {
        const float dt = input->NextDt(options.dt);
        scene.Frame(dt);
        played.game += dt;
    }
    played.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return played;
}

void AllLevels(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::vector<Solution> solutions = LoadSolutions();
    if (solutions.empty()) {
        state.SkipWithError("no solutions to replay");
        return;
    }
    std::map<std::string, std::vector<double>> rates;  // game time per wall second, by level
    double game = 0;
    double wall = 0;
    for (auto _ : state) {
        for (const Solution& solution : solutions) {
            Played played = Replay(solution.options);
            if (played.wall <= 0) {
                state.SkipWithError(("cannot replay " + solution.level).c_str());
                return;
            }
            rates[solution.level].push_back(played.game / played.wall);
            game += played.game;
            wall += played.wall;
        }
    }
    double slowest = std::numeric_limits<double>::infinity();
    std::string slowestLevel;
    for (auto& [level, runs] : rates) {
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        const double median = runs[runs.size() / 2];
        if (median < slowest) {
            slowest = median;
            slowestLevel = level;
        }
    }
    state.counters["slowestRealtime"] = slowest;
    state.counters["allRealtime"] = game / wall;
    state.SetLabel("slowestLevel=" + slowestLevel);
}

}  // namespace

BENCHMARK(AllLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);
