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

namespace {

namespace fs = std::filesystem;

TEST(Solutions, EveryOneReplaysToItsStars) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator("data/solutions")) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    RunFolder folder;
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
        engine::Json state = folder.Run(options);
        ASSERT_EQ(folder.exitCode, 0);
        EXPECT_EQ(state["outcome"], "won");
        EXPECT_EQ(state["stars"], solution["stars"]);
    }
}

}  // namespace
