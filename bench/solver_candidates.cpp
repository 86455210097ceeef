// How many candidate flick sequences the solver simulates per second and per core, as
// `flickboard solve` plays them (SimulateAll: the level started once, each candidate played on
// in a copy of that process until the board rests or the level ends). The argument is the
// number of worker processes; "perCoreRate" divides by it (aim: at least 300).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/LevelSimulation.h"
#include "engine/core/Log.h"

namespace {

constexpr int BATCH = 16;

void BM_SolverCandidates(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const int jobs = static_cast<int>(state.range(0));
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.solve.level = *app::ParseLevelId("Alpha/3");  // two moves, walls, coins
    // A spread of shots, as the search's coarse grid gives: some rest early, some bounce long.
    std::vector<std::vector<app::Shot>> lists;
    for (int i = 0; i < BATCH; ++i)
        lists.push_back(
            {{static_cast<float>(i) * 22.5f, 60.0f + static_cast<float>(i % 4) * 60.0f}});
    int played = 0;
    for (auto _ : state) {
        auto results = app::SimulateAll(options, lists, jobs);
        for (const auto& r : results)
            played += r ? 1 : 0;
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(played);
    state.counters["perCoreRate"] =
        benchmark::Counter(static_cast<double>(played) / jobs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverCandidates)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
