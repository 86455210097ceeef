// The solver's simulation and the game agree: flicks simulated in a worker, written as a
// solution script, replay through `flickboard --level` to the same end.
#include <gtest/gtest.h>

#include <fstream>

#include "RunFolder.h"
#include "app/LevelSimulation.h"
#include "app/WorkerPool.h"

namespace {

TEST(Simulation, ItsScriptsReplayToTheSameEnd) {
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.solve.level = *app::ParseLevelId("Alpha/1");
    // A fan of pulls: some win, some stop short, some bounce off walls.
    std::vector<app::Shot> shots;
    for (int i = 0; i < 8; ++i)
        shots.push_back({-40.0f + 10.0f * static_cast<float>(i), 320.0f + 66.0f * (i % 4)});
    std::function<app::SimulationResult(int)> task = [&](int i) {
        engine::Log::SetEcho(false);
        return app::SimulateShots(options, std::span(&shots[static_cast<std::size_t>(i)], 1));
    };
    auto results = app::WorkerPool(2).Run<app::SimulationResult>(8, task);
    RunFolder folder;
    int wins = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(results[i]);
        const app::SimulationResult& simulated = *results[i];
        EXPECT_EQ(simulated.shotsPlayed, 1);
        std::ofstream(folder / "script.json")
            << app::SolutionScript(options, std::span(&shots[i], 1), simulated).dump();
        app::Options replay;
        replay.level = options.solve.level;
        replay.inputPath = folder / "script.json";
        engine::Json state = folder.Run(replay);
        ASSERT_EQ(folder.exitCode, 0);
        EXPECT_EQ(state["stars"], simulated.stars);
        EXPECT_EQ(state["outcome"] != "none", simulated.ended);
        wins += simulated.stars > 0;
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 8);
}

// Lists that share their first flicks are played on from one copy of the game; each must end
// exactly as it does alone in a fresh process: alike prefixes, different ones, a flick after
// the level has ended, and no flick at all.
TEST(Simulation, ABatchPlaysEachListAsAFreshProcessWould) {
    app::Options options;
    options.dataDir = FLICKBOARD_DATA_DIR;
    options.solve.level = *app::ParseLevelId("Alpha/3");
    const app::Shot weak{0, 40}, bank{45, 200}, win{10, 160};
    std::vector<std::vector<app::Shot>> lists = {
        {weak, bank}, {weak, win}, {bank, weak}, {weak, {300, 90}}, {}, {win, weak, bank}, {bank}};
    auto batch = app::SimulateAll(options, lists, 2);
    std::function<app::SimulationResult(int)> alone = [&](int i) {
        engine::Log::SetEcho(false);
        return app::SimulateShots(options, lists[static_cast<std::size_t>(i)]);
    };
    auto fresh =
        app::WorkerPool(2).Run<app::SimulationResult>(static_cast<int>(lists.size()), alone);
    ASSERT_EQ(batch.size(), lists.size());
    int moves = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(batch[i]);
        ASSERT_TRUE(fresh[i]);
        EXPECT_TRUE(*batch[i] == *fresh[i]);
        EXPECT_EQ(batch[i]->frames, fresh[i]->frames);
        moves += batch[i]->shotsPlayed;
    }
    EXPECT_GT(moves, static_cast<int>(lists.size()));  // second flicks were played too
}

}  // namespace
