// How many candidate flick sequences the solver simulates per second and per core: each is a
// whole headless play of a level in a process of its own (fork, game start, the main scene, the
// level, the flicks until the board rests or the level ends), as `flickboard solve` runs them.
// The argument is the number of worker processes; "per_core" divides by it.
#include <benchmark/benchmark.h>

#include <functional>

#include "app/LevelSimulation.h"
#include "app/WorkerPool.h"
#include "engine/core/Log.h"

namespace {

constexpr int BATCH = 16;

void BM_SolverCandidates(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.solve.level = *app::ParseLevelId("Alpha/3");  // two moves, walls, coins
    app::WorkerPool pool(jobs);
    // A spread of shots, as the search's coarse grid gives: some rest early, some bounce long.
    std::function<app::SimulationResult(int)> task = [&](int i) {
        engine::Log::SetEcho(false);
        app::Shot shot{static_cast<float>(i) * 22.5f, 60.0f + static_cast<float>(i % 4) * 60.0f};
        return app::SimulateShots(options, std::span<const app::Shot>(&shot, 1));
    };
    int played = 0;
    for (auto _ : state) {
        auto results = pool.Run<app::SimulationResult>(BATCH, task);
        for (const auto& r : results)
            played += r ? 1 : 0;
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(played);
    state.counters["per_core"] =
        benchmark::Counter(static_cast<double>(played) / jobs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverCandidates)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
