// Every kept solution still reaches its stars on its level: a level edit that breaks one is
// caught here (the search that made them stays out of the tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunFolder.h"
#include "game/shared/GameEnums.h"

namespace {

namespace fs = std::filesystem;

// One test per chapter, so that the replays run side by side.
class Solutions : public testing::TestWithParam<std::string> {};

TEST_P(Solutions, EveryOneReplaysToItsStars) {
    fs::path folder = fs::path("data/solutions") / GetParam();
    ASSERT_TRUE(fs::is_directory(folder)) << folder << ": the chapter has no solutions";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    // Every level of the chapter has its solution.
    auto levels = std::count_if(
        fs::directory_iterator(fs::path("data/levels") / GetParam()), fs::directory_iterator(),
        [](const fs::directory_entry& entry) { return entry.path().extension() == ".json"; });
    ASSERT_EQ(static_cast<long>(files.size()), static_cast<long>(levels));
    RunFolder run;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        engine::Json solution = engine::Json::parse(in);
        // data/solutions/<Chapter>/<N>.json plays that level.
        std::string level = file.parent_path().filename().string() + "/" + file.stem().string();
        EXPECT_EQ(solution["level"], level);
        app::Options options;
        options.level = app::ParseLevelId(level);
        ASSERT_TRUE(options.level);
        options.inputPath = file.string();
        options.seed = solution["seed"].get<unsigned long long>();
        // Pulls are screen pixels: the screen it was solved on.
        ASSERT_EQ(std::sscanf(solution["size"].get<std::string>().c_str(), "%dx%d", &options.width,
                              &options.height),
                  2);
        engine::Json state = run.Run(options);
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_EQ(state["outcome"], "won");
        EXPECT_EQ(state["stars"], solution["stars"]);
    }
}

std::vector<std::string> Chapters() {
    std::vector<std::string> names;
    for (const auto& [name, value] : engine::EnumNames<Chapter>::values)
        names.emplace_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Chapters, Solutions, testing::ValuesIn(Chapters()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
