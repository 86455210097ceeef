// Stores left by older builds of the game (tests/fixtures/saves), each loaded into a fresh
// catalogue and compared with what it must load to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Json.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/progress/SaveLoadManager.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelManager;
using engine::Json;

// Replays a saved store from a JSON fixture through SaveLoadManager::LoadGame and checks what the
// game holds afterwards. The fixture's "store" part goes into prefs through Fill, and its "loads"
// part is the expected result. Levels, PowerUps and Log turn live state into Json, so one
// comparison covers a whole part. The store must be filled, the log cleared and a copy taken
// before the load, because the checks measure against that starting point.
class OlderStores : public testing_support::CatalogueFixture,
                    public ::testing::WithParamInterface<std::string> {
  protected:
    // Integers as integers, strings as strings, and a list of character codes as the string of
    // those characters.
    void Fill(const Json& store) {
        for (const auto& [key, value] : store.items()) {
            if (value.is_number_integer()) {
                prefs->SetInt(key, value.get<int>());
            } else if (value.is_string()) {
                prefs->SetString(key, value.get<std::string>());
            } else {
                // A JSON string cannot carry arbitrary bytes, so a fixture lists them as numbers:
                // [5, 1] becomes the bytes 05 01, and 255 becomes FF, which is not valid UTF-8.
                std::string codes;
                for (const Json& code : value)
                    codes.push_back(static_cast<char>(code.get<int>()));
                prefs->SetString(key, codes);
            }
        }
    }

    // Every level of every chapter as [locked, stars, coins], or "locked" for a locked chapter.
    Json Levels() {
        Json chapters = Json::object();
        for (controller::LevelLoader::ChapterType& chapter :
             controller::LevelLoader::ChapterList()) {
            std::string name(engine::EnumName(chapter.Name()));
            // One word stands for the whole chapter here, so the levels of a locked chapter are
            // not compared.
            if (chapter.IsLocked()) {
                chapters[name] = "locked";
                continue;
            }
            Json levels = Json::array();
            for (const controller::LevelLoader::LevelType& level : chapter.LevelList()) {
                Json coins = Json::array();
                for (bool coin : level.CoinList())
                    coins.push_back(coin);
                // An unlocked level with two stars and an empty coin list becomes [false, 2, []].
                levels.push_back(Json::array({level.IsLocked(), level.Stars(), coins}));
            }
            chapters[name] = levels;
        }
        return chapters;
    }

    // Initialised after the base fixture's constructor but before SetUp, so that constructor must
    // already have set prefs; the cast gives null unless it points to a MemoryPreferenceStore.
    engine::MemoryPreferenceStore* memory = dynamic_cast<engine::MemoryPreferenceStore*>(prefs);

    Json PowerUps() {
        Json stock = Json::object();
        for (const auto& [powerUp, count] : LevelManager::powerUps)
            stock[std::string(engine::EnumName(powerUp))] = count;
        return stock;
    }

    // The store as it stands, kept as "memory.<name>".
    engine::PreferenceValues Copy(const std::string& name) {
        // Returned by value, so the snapshot stays as it was when the store changes later.
        return memory->copies().at(prefs->KeepCopy(name, {}));
    }

    Json Log() {
        Json lines = Json::array();
        for (const engine::LogLine& line : engine::Log::Lines())
            lines.push_back(Json::array({engine::LogLevelName(line.level), line.text}));
        return lines;
    }
};

TEST_P(OlderStores, LoadToWhatTheyHeld) {
    std::ifstream in(std::filesystem::path("tests/fixtures/saves") / (GetParam() + ".json"));
    ASSERT_TRUE(in) << "run from the source tree";
    Json fixture = Json::parse(in);
    Fill(fixture["store"]);
    prefs->Save();  // as an older build left it
    // Drops anything logged while the store was set up, so that the comparison with loads["log"]
    // sees the load's own lines.
    engine::Log::Clear();
    const engine::PreferenceValues stored = Copy("before");

    controller::SaveLoadManager::LoadGame();

    const Json& loads = fixture["loads"];
    EXPECT_EQ(Log(), loads["log"]);
    EXPECT_EQ(Levels(), loads["levels"]);
    EXPECT_EQ(PowerUps(), loads["powerUps"]);
    EXPECT_EQ(LevelManager::totalCoins, loads["coins"].get<int>());
    EXPECT_EQ(engine::EnumName(LevelManager::Instance()->ChapterIndex()),
              loads["chapter"].get<std::string>());
    EXPECT_EQ(LevelManager::Instance()->LevelIndex(), loads["levelIndex"].get<int>());
    EXPECT_EQ(PlacementAdsManager::adsTime.Ticks(), loads["adsTime"].get<std::int64_t>());
    EXPECT_EQ(prefs->GetInt("savefile_version"), loads["version"].get<int>());
    Json copies = Json::array();
    for (const auto& [name, copy] : memory->copies()) {
        // The test's own snapshot is among the copies and must not count; the others have to equal
        // the store as it was before the load. A fixture without "copies" expects none.
        if (name == "memory.before")
            continue;
        copies.push_back(name);
        EXPECT_EQ(copy.all(), stored.all()) << name;
    }
    EXPECT_EQ(copies, loads.value("copies", Json::array()));
}

// Each name is a fixture file without its ".json", so a new save needs both the file and an entry
// here. Tests are numbered by position, "version_negative" being 0, so inserting a name renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Saves, OlderStores,
                         ::testing::Values("version_negative", "version_0", "version_7",
                                           "version_12", "version_12_with_coins", "version_13",
                                           "version_14", "version_15", "version_16", "damaged",
                                           "no_last_level", "version_text", "wrong_kinds",
                                           "negative_counts", "largest_coins", "not_utf8",
                                           "version_negative_over_power_ups", "version_largest"));

}  // namespace
