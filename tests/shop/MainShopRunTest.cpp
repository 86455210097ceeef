// The shop, the coin page and the power-ups of the game's main scene, run by the real
// executable one launch after another on the same preference file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/data/Json.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "game/shared/Util.h"
#include "platform/TempFolder.h"
#include "support/GameBinaryTest.h"

namespace {

using engine::Json;

// The start-up shows the menu and loads the last level behind it; a page takes 0.42 s to come.
const std::string START_UP = R"({"wait": 30})";
// Returns two steps joined by a comma and without brackets, so Launch can set them among others in
// its list. The wait gives the page that the press opens time to come before the next step looks
// for a button on it. The path goes into the JSON unescaped, so it must hold no quote or
// backslash.
std::string Press(const std::string& path) {
    return R"({"press": ")" + path + R"("}, {"wait": 40})";
}
const std::string TO_SHOP = Press("Screens/MainMenu/Shop");
// The popup has one button path for whatever it asks: it confirms a purchase, and when coins are
// short it also leads on to the coin page.
const std::string CONFIRM = Press("Screens/Popup/Panel/Button");
// Goes through the chapter list and the level grid, each press with its own wait, so this one
// string holds six steps.
const std::string TO_LEVEL_ONE = Press("Screens/MainMenu/Play") + ", " +
                                 Press("Screens/Chapters/List/Alpha") + ", " +
                                 Press("Screens/Levels/Grid/Row1/Level1");
const std::string POWER_UPS = "Canvas/PlayPage/PowerUps/";

// Each test plays the real game over a preference file in folder_. Launches within one test share
// that file, which is how a later launch shows what an earlier one saved. Between launches the
// test process opens the same file itself, to plant values or to read them.
class MainShopRun : public testing_support::GameBinaryTest {
  protected:
    // Writes the steps as a script, runs the executable to its end and returns the state it
    // dumped. The call blocks until the game has exited, so the preference file can be opened as
    // soon as it returns.
    Json Launch(std::initializer_list<std::string> steps, const std::string& ads = "watched") {
        std::string list;
        // A comma goes before each step but the first. A step may itself be several joined by
        // commas, and the list stays valid JSON: START_UP alone gives {"steps": [{"wait": 30}]}.
        for (const std::string& step : steps)
            list += (list.empty() ? "" : ", ") + step;
        std::string script = (folder_ / "script.json").string();
        // The stream is a temporary, closed at the end of this statement, so the whole script is
        // on disk before the game starts.
        std::ofstream(script) << R"({"steps": [)" << list << "]}";
        std::string state = (folder_ / "state.json").string();
        std::string command = binary_ + " --headless --scene data/scenes/main.json --ads " + ads +
                              " --prefs " + Prefs() + " --input " + script + " --state " + state +
                              " > /dev/null 2>&1";
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The command is printed so that a failed run can be repeated by hand.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(state);
        return Json::parse(in);
    }
    // What an earlier session left in the store, written between launches.
    void Store(std::initializer_list<std::pair<const char*, int>> values) {
        engine::StartPlatformServices({false, Prefs()});
        for (const auto& [key, value] : values)
            engine::Preferences::Store().SetInt(key, value);
        // The values are saved before the store is swapped below, so that the next launch finds
        // them in the file.
        engine::Preferences::Store().Save();
        // From here on this process works on a store in memory and leaves the file to the next
        // launch.
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    void SetSaved(const char* key, const std::string& value) {
        engine::StartPlatformServices({false, Prefs()});
        engine::Preferences::Store().SetString(key, value);
        engine::Preferences::Store().Save();
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    // Reads what the last launch left. The value is held in a string of its own before the store
    // it came from is replaced.
    std::string Saved(const char* key) {
        engine::StartPlatformServices({false, Prefs()});
        std::string value = engine::Preferences::Store().GetString(key);
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        return value;
    }
    // Launch, Store, SetSaved and Saved must all name this one file, or a planted value would not
    // reach the game.
    std::string Prefs() const { return (folder_ / "prefs.sqlite").string(); }

    TempFolder folder_;
};

TEST_F(MainShopRun, ABuyingIsConfirmedPaidForAndBackAtTheNextLaunch) {
    Launch({START_UP});  // a new game
    // Planted only after a first launch has made the save, so the 40 coins go into an existing
    // game and not under a new one.
    Store({{"coins", 40}});
    Json bought = Launch({START_UP, TO_SHOP, Press("Screens/ShopMain/ExtraLife"),
                          Press("Screens/ShopExtraLife/BuyButton"), CONFIRM});
    // The purchase costs 25 of the 40 coins and brings three lives at once.
    EXPECT_EQ(bought["totalCoins"], 15);
    EXPECT_EQ(bought["powerUps"]["ExtraLife"], 3);
    EXPECT_EQ(bought["coinsText"], "15");
    EXPECT_EQ(bought["pages"].back(), "ShopExtraLife");

    // Nothing is pressed this time, so the 15 coins and three lives can only come from the saved
    // file.
    Json next = Launch({START_UP});
    EXPECT_EQ(next["totalCoins"], 15);
    EXPECT_EQ(next["powerUps"]["ExtraLife"], 3);
}

// No coins are stored, so the purchase cannot be paid for. The first CONFIRM answers the question
// about buying, the second presses the same button on the popup that follows, which opens the coin
// page.
TEST_F(MainShopRun, TooFewCoinsLeadFromThePopupToTheCoinPage) {
    Json short_ = Launch({START_UP, TO_SHOP, Press("Screens/ShopMain/Trajectory"),
                          Press("Screens/ShopTrajectory/BuyButton"), CONFIRM, CONFIRM});
    EXPECT_EQ(short_["pages"].back(), "ShopCoin");
    EXPECT_EQ(short_["powerUps"]["Trajectory"], 0);
    EXPECT_EQ(short_["totalCoins"], 0);
}

// The run's clock counts from a fixed date of its own, so the hour it starts is the run's alone:
// the cool-down the player's store holds (here one long over) is still there afterwards.
TEST_F(MainShopRun, AWatchedVideoPaysOnceAndLeavesThePlayersCoolDownAsItWas) {
    Launch({START_UP});  // a new game
    // Encoded with the game's own helper, so that the planted text has the form the game stores,
    // and can later be compared with it as text.
    const std::string lapsed =
        player::Util::LongToStringByte(engine::DateTime::FromCivil({2020, 6, 1})->Ticks());
    SetSaved("ads_time", lapsed);
    const std::string TO_COINS = Press("Screens/ShopMain/GetCoins");
    const std::string WATCH = Press("Screens/ShopCoin/WatchAdButton");
    Json watched = Launch({START_UP, TO_SHOP, TO_COINS, WATCH, WATCH});  // the second is refused
    // One reward is 2 coins; had the second press paid as well, this would be 4.
    EXPECT_EQ(watched["totalCoins"], 2);
    EXPECT_EQ(watched["coinsText"], "2");
    EXPECT_EQ(watched["ads"]["mobile"]["lastOutcome"], "Finished");
    // The hour has just begun: "59 : " and the seconds.
    const std::string countdown = watched["countdownText"].get<std::string>();
    EXPECT_EQ(countdown.substr(0, 5), "59 : ") << countdown;
    // Five characters for the minutes and the separator, two for the seconds, as in "59 : 42".
    EXPECT_EQ(countdown.size(), 7u) << countdown;
    EXPECT_EQ(watched["music"]["track"], "Title");
    EXPECT_EQ(Saved("ads_time"), lapsed);
    EXPECT_EQ(Launch({START_UP})["totalCoins"], 2) << "the reward itself was saved";
}

// With "no-fill" there is no video to watch, so neither coins nor a countdown may appear: a
// refused request must not cost the player an hour's wait.
TEST_F(MainShopRun, WithoutAVideoThePlayerIsToldAndGetsNothing) {
    Json none = Launch({START_UP, TO_SHOP, Press("Screens/ShopMain/GetCoins"),
                        Press("Screens/ShopCoin/WatchAdButton")},
                       "no-fill");
    EXPECT_EQ(none["totalCoins"], 0);
    EXPECT_TRUE(none["countdownText"].is_null());
    EXPECT_EQ(none["ads"]["mobile"]["loaded"], false);
}

TEST_F(MainShopRun, EachPowerUpChangesPlay) {
    Launch({START_UP});
    Store({{"power_upExtraLife", 1}, {"power_upExtraMove", 1}, {"power_upTrajectory", 1}});
    const std::string TOGGLE = Press(POWER_UPS + "Toggle");
    // The same level with the same stock but no power-up used, as the measure for the next launch.
    // It spends nothing, so one of each is still there to use.
    Json before = Launch({START_UP, TO_LEVEL_ONE});
    Json used =
        Launch({START_UP, TO_LEVEL_ONE, TOGGLE, Press(POWER_UPS + "ExtraLifeButton"),
                Press(POWER_UPS + "ExtraMoveButton"), Press(POWER_UPS + "TrajectoryButton")});
    EXPECT_EQ(before["carromCountText"], "x1");
    EXPECT_EQ(used["carromCountText"], "x2") << "one more carrom in the queue";
    // Compared with the other launch and not with a fixed number, so the level's own count of
    // moves may change without breaking the test.
    EXPECT_EQ(used["moveLeft"], before["moveLeft"].get<int>() + 1) << "one more flick";
    EXPECT_EQ(used["powerUps"],
              Json::parse(R"({"ExtraLife": 0, "ExtraMove": 0, "Trajectory": 0})"));
    Json next = Launch({START_UP});
    EXPECT_EQ(next["powerUps"], used["powerUps"]) << "spent stock is saved";
}

TEST_F(MainShopRun, ABoughtSkinIsWornNowAndAtTheNextLaunch) {
    Launch({START_UP});
    Store({{"coins", 30}});
    Json bought = Launch({START_UP, TO_SHOP, Press("Screens/ShopMain/Skins"),
                          Press("Screens/ShopSkin/Grid/Ember"), CONFIRM});
    // The skin costs all of the 30 coins, so a balance that just covers the price is enough.
    EXPECT_EQ(bought["totalCoins"], 0);
    // Classic is owned without being bought here. The chosen skin and the worn one are reported
    // apart, and a purchase must set both.
    EXPECT_EQ(bought["skins"], Json::parse(R"({"owned": ["Classic", "Ember"], "chosen": "Ember",
                                               "worn": "Ember"})"));
    Json next = Launch({START_UP});
    EXPECT_EQ(next["skins"]["chosen"], "Ember");
    EXPECT_EQ(next["skins"]["worn"], "Ember");
}

}  // namespace
