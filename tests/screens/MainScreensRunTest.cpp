// The game's screens played through by the real executable on main.json, pressing buttons by
// their paths as a player would press them, and reading what the player would read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/data/Json.h"
#include "platform/TempFolder.h"
#include "support/GameBinaryTest.h"

namespace {

using engine::Json;

constexpr const char* START = R"({"wait": 40})";
constexpr const char* TO_LEVEL_1 = R"({"wait": 40}, {"press": "Screens/MainMenu/Play"},
    {"wait": 40}, {"press": "Screens/Chapters/List/Alpha"}, {"wait": 40},
    {"press": "Screens/Levels/Grid/Row1/Level1"}, {"wait": 40})";
// A pull down and a little left sends the carrom up the first level, past the end of its shelf
// and onto the two-star end point.
constexpr const char* WINNING_SHOT =
    R"({"drag": {"from": [270, 480], "to": [235.33, 309.33], "frames": 8}}, {"wait": 400})";
// A pull sideways that ends on no end point.
constexpr const char* MISS = R"({"drag": {"from": [270, 480], "to": [350, 480], "frames": 8}},
    {"wait": 150})";

class MainScreensRun : public testing_support::GameBinaryTest {
  protected:
    // One launch with no --scene (the game itself) on a fresh store; returns its state dump.
    Json Launch(const std::string& steps) {
        std::string script = (folder_ / "script.json").string();
        std::ofstream(script) << R"({"steps": [)" << steps << "]}";
        std::string state = (folder_ / "state.json").string();
        std::string command =
            binary_ + " --headless --input " + script + " --state " + state + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(state);
        return Json::parse(in);
    }
    static Json Button(const Json& dump, const std::string& path) {
        for (const Json& b : dump["buttons"]) {
            if (b["path"] == path)
                return b;
        }
        return nullptr;
    }
    static std::string Label(const Json& dump, const std::string& path) {
        for (const Json& l : dump["labels"]) {
            if (l["path"] == path)
                return l["text"];
        }
        return "(none)";
    }

    TempFolder folder_;
};

TEST_F(MainScreensRun, TheMainMenuOffersPlayShopAndSettings) {
    Json dump = Launch(START);
    EXPECT_EQ(dump["page"], "Mainmenu");
    EXPECT_EQ(dump["popup"]["shown"], false);
    EXPECT_EQ(Button(dump, "Screens/MainMenu/Play")["caption"], "PLAY");
    EXPECT_EQ(Button(dump, "Screens/MainMenu/Play")["interactable"], true);
    EXPECT_EQ(Button(dump, "Screens/MainMenu/Settings")["caption"], "SETTINGS");
    EXPECT_EQ(Label(dump, "Screens/MainMenu/Title"), "Flickboard");
}

TEST_F(MainScreensRun, AWonLevelShowsItsStarsAndOpensTheNextOnTheLevelList) {
    Json won = Launch(std::string(TO_LEVEL_1) + ", " + WINNING_SHOT);
    ASSERT_EQ(won["outcome"], "won");
    EXPECT_EQ(won["page"], "Win");
    EXPECT_EQ(Label(won, "Screens/Win/Details"), "Alpha - 1");
    const Json& sounds = won["sounds"];
    auto win = std::find(sounds.begin(), sounds.end(), "Win");
    ASSERT_NE(win, sounds.end());
    EXPECT_EQ(Json(std::vector<Json>(win, sounds.end())),
              Json::parse(R"(["Win", "StarOne", "StarTwo"])"));
    EXPECT_EQ(Button(won, "Screens/Win/Next")["interactable"], true);
    EXPECT_EQ(Button(won, "Screens/Win/ChapterList")["interactable"], false);

    // On to the next level, then pause it and go back to the level list.
    Json back = Launch(std::string(TO_LEVEL_1) + ", " + WINNING_SHOT + R"(,
        {"press": "Screens/Win/Next"}, {"wait": 40}, {"press": "Canvas/PlayPage/PauseButton"},
        {"wait": 40}, {"press": "Screens/Pause/LevelList"}, {"wait": 40})");
    EXPECT_EQ(back["levelIndex"], 1);
    EXPECT_EQ(back["page"], "Levels");
    EXPECT_EQ(Label(back, "Screens/Levels/Title"), "Alpha");
    EXPECT_EQ(back["progress"]["Alpha"]["levels"][0]["stars"], 2);
    EXPECT_EQ(Button(back, "Screens/Levels/Grid/Row1/Level2")["caption"], "2");  // unlocked
    EXPECT_EQ(Button(back, "Screens/Levels/Grid/Row1/Level3")["caption"], "");   // a padlock
    EXPECT_EQ(Label(back, "Screens/Levels/Grid/Row1/Level1/Text"), "1");

    // The chapter list: Beta still wants three stars and stays shut on a press.
    Json chapters = Launch(std::string(TO_LEVEL_1) + ", " + WINNING_SHOT + R"(,
        {"press": "Screens/Win/LevelList"}, {"wait": 40},
        {"press": "Screens/Levels/Back"}, {"wait": 40}, {"press": "Screens/Chapters/List/Beta"},
        {"wait": 40})");
    EXPECT_EQ(chapters["page"], "Chapter");
    EXPECT_EQ(Label(chapters, "Screens/Chapters/List/Beta/Number"), "2/8");
    EXPECT_EQ(chapters["progress"]["Beta"]["locked"], true);
    EXPECT_EQ(Label(chapters, "Screens/Chapters/List/Alpha/Text"), "Alpha");
}

TEST_F(MainScreensRun, PauseResumesAndTheLosePageRetriesAndRestarts) {
    Json resumed = Launch(std::string(TO_LEVEL_1) + R"(, {"press": "Canvas/PlayPage/PauseButton"},
        {"wait": 40}, {"press": "Screens/Pause/Resume"}, {"wait": 40}, )" +
                          MISS);
    EXPECT_EQ(resumed["page"], "Play");
    EXPECT_EQ(resumed["moveLeft"], 1);  // the flick after resuming counted

    // The first level gives its carrom two moves.
    std::string lost = std::string(TO_LEVEL_1) + ", " + MISS + ", " + MISS + R"(, {"wait": 40})";
    Json lose = Launch(lost);
    ASSERT_EQ(lose["outcome"], "lost");
    EXPECT_EQ(lose["page"], "Lose");
    EXPECT_EQ(Button(lose, "Screens/Lose/Retry")["caption"], "RETRY");

    for (const char* press : {"Screens/Lose/Retry", "Screens/Lose/Restart"}) {
        SCOPED_TRACE(press);
        Json again = Launch(lost + R"(, {"press": ")" + press + R"("}, {"wait": 60})");
        EXPECT_EQ(again["page"], "Play");
        EXPECT_EQ(again["carromIndex"], 1);  // the queue starts over
        EXPECT_EQ(again["moveLeft"], 2);
        EXPECT_EQ(again["carromCountText"], "x1");
    }
    Json restarted = Launch(std::string(TO_LEVEL_1) + R"(, {"press": "Canvas/PlayPage/PauseButton"},
        {"wait": 40}, {"press": "Screens/Pause/Restart"}, {"wait": 40}, )" +
                            MISS);
    EXPECT_EQ(restarted["page"], "Play");
    EXPECT_EQ(restarted["moveLeft"], 1);  // time runs again after a restart from the pause
}

// A level won with coins says on its win page what it earned and what the player now has.
TEST_F(MainScreensRun, TheWinPageShowsTheCoinsEarnedAndTheTotal) {
    std::ifstream in("data/solutions/Beta/4.json");  // takes both of the level's coins
    Json solution = Json::parse(in);
    solution["steps"].push_back({{"wait", 120}});
    std::string script = (folder_ / "solution.json").string();
    std::ofstream(script) << solution.dump();
    std::string state = (folder_ / "state.json").string();
    std::string command = binary_ + " --headless --level Beta/4 --input " + script + " --state " +
                          state + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream dumped(state);
    Json won = Json::parse(dumped);
    ASSERT_EQ(won["outcome"], "won");
    EXPECT_EQ(won["totalCoins"], 2);
    EXPECT_EQ(Label(won, "Screens/Win/Coins"), "+2 coins \u00b7 2 in all");
}

// The back key goes back one page, pauses a level in play and resumes it, closes a popup, and
// on the main menu asks whether to quit.
TEST_F(MainScreensRun, TheBackKeyGoesBackOnePage) {
    constexpr const char* BACK = R"(, {"key": "Escape"}, {"wait": 40})";
    struct Case {
        std::string steps;
        const char* page;
    };
    const Case cases[] = {
        {std::string(START) + R"(, {"press": "Screens/MainMenu/Play"}, {"wait": 40})" + BACK,
         "Mainmenu"},
        {std::string(START) + R"(, {"press": "Screens/MainMenu/Play"}, {"wait": 40},
            {"press": "Screens/Chapters/List/Alpha"}, {"wait": 40})" +
             BACK,
         "Chapter"},
        {std::string(START) + R"(, {"press": "Screens/MainMenu/Shop"}, {"wait": 40},
            {"press": "Screens/ShopMain/ExtraLife"}, {"wait": 40})" +
             BACK,
         "ShopMain"},
        {std::string(TO_LEVEL_1) + BACK, "Pause"},
        {std::string(TO_LEVEL_1) + BACK + BACK, "Play"},
    };
    for (const Case& c : cases) {
        Json dump = Launch(c.steps);
        EXPECT_EQ(dump["page"], c.page) << c.steps;
        EXPECT_EQ(dump["popup"]["shown"], false) << c.steps;
    }

    // A shot paused by the back key stands still; resumed, it plays on to its win.
    const std::string shot =
        std::string(TO_LEVEL_1) +
        R"(, {"drag": {"from": [270, 480], "to": [235.33, 309.33], "frames": 8}},
                                 {"wait": 10})" +
        BACK + R"(, {"wait": 400})";
    Json paused = Launch(shot);
    EXPECT_EQ(paused["page"], "Pause");
    EXPECT_EQ(paused["outcome"], "none");
    Json resumed = Launch(shot + BACK + R"(, {"wait": 400})");
    EXPECT_EQ(resumed["outcome"], "won");

    Json asked = Launch(std::string(START) + BACK);
    EXPECT_EQ(asked["page"], "Mainmenu");
    EXPECT_EQ(asked["popup"], Json::parse(R"({"shown": true, "name": "Normal",
        "title": "Quit the game?", "captions": ["QUIT"]})"));
    Json kept = Launch(std::string(START) + BACK + BACK);
    EXPECT_EQ(kept["popup"]["shown"], false);
    EXPECT_EQ(kept["page"], "Mainmenu");
    // QUIT ends the run there: the script's long wait is never played.
    Json quit = Launch(std::string(START) + BACK +
                       R"(, {"press": "Screens/Popup/Panel/Button"}, {"wait": 5000})");
    EXPECT_LT(quit["frame"].get<int>(), 1000);
}

}  // namespace
