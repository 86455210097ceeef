// The game's main scene run by the real executable, one process after another on the same
// preference file: what a won level leaves in the store must be back at the next launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/data/Json.h"
#include "platform/TempFolder.h"
#include "support/GameBinaryTest.h"

namespace {

using engine::Json;

// The player's way in: the main menu's play button, the first chapter, then a level of it.
constexpr const char* TO_LEVELS = R"({"press": "Screens/MainMenu/Play"}, {"wait": 40},
    {"press": "Screens/Chapters/List/Alpha"}, {"wait": 40})";
constexpr const char* LEVEL_1 = R"({"press": "Screens/Levels/Grid/Row1/Level1"}, {"wait": 40})";
constexpr const char* LEVEL_2 = R"({"press": "Screens/Levels/Grid/Row1/Level2"}, {"wait": 5})";
// A pull down and a little left (540 x 960 pixels, y up) shoots the carrom up the first level,
// past the end of its shelf and onto the two-star end point.
constexpr const char* SHOT_UP =
    R"({"drag": {"from": [270, 480], "to": [235.33, 309.33], "frames": 8}})";
// The start-up shows the menu and loads the last level 0.21 s later; the menu's buttons
// react once they have popped in.
constexpr const char* START_UP = R"({"wait": 40})";

class MainSceneRun : public testing_support::GameBinaryTest {
  protected:
    // One launch of the game on the shared preference file; returns its state dump.
    Json Launch(const std::string& steps) {
        std::string script = (folder_ / "script.json").string();
        std::ofstream(script) << R"({"steps": [)" << steps << "]}";
        std::string state = (folder_ / "state.json").string();
        std::string command = binary_ + " --headless --scene data/scenes/main.json --prefs " +
                              (folder_ / "prefs.sqlite").string() + " --input " + script +
                              " --state " + state + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(state);
        return Json::parse(in);
    }

    TempFolder folder_;
};

TEST_F(MainSceneRun, AWonLevelIsBackAtTheNextLaunch) {
    Json first = Launch(std::string(START_UP) + ", " + TO_LEVELS + ", " + LEVEL_1 + ", " + SHOT_UP +
                        R"(, {"wait": 400})");
    ASSERT_EQ(first["outcome"], "won");
    ASSERT_EQ(first["stars"], 2);
    EXPECT_EQ(first["log"][0]["text"], "New game detected.");

    Json second = Launch(START_UP);
    EXPECT_EQ(second["outcome"], "none");
    const Json& alpha = second["progress"]["Alpha"];
    EXPECT_FALSE(alpha["locked"].get<bool>());
    EXPECT_EQ(alpha["levels"][0], Json::parse(R"({"locked": false, "stars": 2, "coins": []})"));
    EXPECT_FALSE(alpha["levels"][1]["locked"].get<bool>());  // unlocked by the win
    EXPECT_TRUE(alpha["levels"][2]["locked"].get<bool>());
    EXPECT_TRUE(second["progress"]["Beta"]["locked"].get<bool>());
    EXPECT_EQ(second["totalCoins"], 0);
    EXPECT_EQ(second["powerUps"],
              Json::parse(R"({"ExtraLife": 0, "ExtraMove": 0, "Trajectory": 0})"));
    EXPECT_EQ(second["chapter"], "Alpha");
    EXPECT_EQ(second["levelIndex"], 0);
    EXPECT_EQ(second["log"], Json::array());  // no new game this time

    // The level chosen next is the last level played at the launch after.
    Launch(std::string(START_UP) + ", " + TO_LEVELS + ", " + LEVEL_2);
    Json fourth = Launch(START_UP);
    EXPECT_EQ(fourth["levelIndex"], 1);
    EXPECT_EQ(fourth["progress"]["Alpha"]["levels"][0]["stars"], 2);
    EXPECT_EQ(fourth["totalCoins"], 0);
}

}  // namespace
