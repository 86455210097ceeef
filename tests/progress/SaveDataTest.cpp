/*
 * Checks that game progress survives the trip into the preference store and back. Tests of whole
 * saves put keys into prefs or change the catalogue's levels, call LoadGame or SaveGame, then look
 * at the other side. LoadGame goes by savefile_version: with none stored it starts a new game, an
 * older number is converted up to 15, and a newer one is read as if it were 15. Levels and coins
 * live outside the store, so a test that loads twice must first reset what it wants to see loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/shared/Util.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelLoader;
using controller::LevelManager;
using controller::SaveLoadManager;
using SaveData = testing_support::CatalogueFixture;

TEST(LevelCharacter, PacksStarsAndCoins) {
    // Bit 0 marks an unlocked level, bits 1 and 2 hold the stars, and coin i sits in bit 3 + i: 1
    // + 2*2 + 8 + 32 = 45.
    EXPECT_EQ(SaveLoadManager::ContructSaveByte(2, {true, false, true}), 45);
    EXPECT_EQ(SaveLoadManager::ContructSaveByte(3, {false, true}), 23);
    // Coins not taken add nothing, so this is 1 + 1*2 = 3, the same as with an empty coin list.
    EXPECT_EQ(SaveLoadManager::ContructSaveByte(1, {false, false, false}), 3);
}

TEST(EightCharacterIntegers, RoundTripLeastSignificantByteFirst) {
    EXPECT_EQ(player::Util::LongToStringByte(0), std::string(8, '\0'));
    EXPECT_EQ(player::Util::LongToStringByte(-1), std::string(8, '\xFF'));
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{638400000000000000}}) {
        EXPECT_EQ(player::Util::StringByteToLong(player::Util::LongToStringByte(v)), v);
    }
    // A string shorter than eight bytes reads as if its missing high bytes were zero.
    EXPECT_EQ(player::Util::StringByteToLong(""), 0);
    EXPECT_EQ(player::Util::StringByteToLong("A"), 65);
}

TEST_F(SaveData, ANewGameUnlocksTheFirstLevelAndStoresEveryKey) {
    SaveLoadManager::LoadGame();
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "New game detected."));
    // One byte for the one unlocked level; the locked levels after it add none.
    EXPECT_EQ(prefs->GetString("Alpha"), std::string(1, '\x01'));
    EXPECT_FALSE(prefs->HasKey("Beta"));
    EXPECT_EQ(prefs->GetInt("savefile_version"), 15);
    EXPECT_EQ(prefs->GetInt("power_upExtraLife"), 0);
    EXPECT_EQ(prefs->GetInt("coins"), 0);
    EXPECT_EQ(player::Util::StringByteToLong(prefs->GetString("ads_time")), 123456789);
    EXPECT_FALSE(Chapter(0).IsLocked());
    EXPECT_FALSE(Chapter(0).LevelList()[0].IsLocked());
    EXPECT_TRUE(Chapter(0).LevelList()[1].IsLocked());
}

TEST_F(SaveData, AFullSaveLoadsBackStarsCoinsAndTheLastLevel) {
    SaveLoadManager::LoadGame();
    // The test needs this to be a view of the catalogue's own levels, because SaveGame takes no
    // arguments and must find the changes there.
    auto levels = Chapter(0).LevelList();
    levels[0].SetStars(2);
    levels[0].obtainedCoins = {true, false, true};
    levels[1].Unlock();
    levels[1].SetStars(3);
    levels[1].obtainedCoins = {false, true};
    // Differs on purpose from the three coins set on the levels, so a load that recounted them
    // would fail the check for 7.
    LevelManager::totalCoins = 7;
    LevelManager::Instance()->SetLevelIndex(1);
    SaveLoadManager::SaveGame();
    EXPECT_EQ(prefs->GetString("Alpha"), std::string("\x2D\x17"));  // 45 and 23

    // A fresh catalogue, as at the next launch.
    for (auto& level : levels) {
        // The fields are written directly because SetStars keeps the higher count and could not go
        // back to 0.
        level.obtainedStars = 0;
        level.obtainedCoins.clear();
        level.locked = true;
    }
    Chapter(0).locked = true;
    LevelManager::totalCoins = 0;
    SaveLoadManager::LoadGame();
    EXPECT_EQ(levels[0].Stars(), 2);
    EXPECT_THAT(levels[0].CoinList(), testing::ElementsAre(true, false, true));
    EXPECT_EQ(levels[1].Stars(), 3);
    EXPECT_THAT(levels[1].CoinList(), testing::ElementsAre(false, true));
    EXPECT_TRUE(levels[2].IsLocked());
    EXPECT_EQ(LevelManager::totalCoins, 7);
    EXPECT_EQ(LevelManager::Instance()->LevelIndex(), 1);
}

TEST_F(SaveData, Version12CountsCoinsAndVersion7IsRenumberedStepByStep) {
    prefs->SetInt("savefile_version", 12);
    prefs->SetString("Alpha", "\x2D\x17");
    SaveLoadManager::LoadGame();
    // Two coins in 0x2D and one in 0x17; no total was stored, so it comes from the levels.
    EXPECT_EQ(LevelManager::totalCoins, 3);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::Trajectory], 0);
    EXPECT_EQ(PlacementAdsManager::adsTime.Ticks(), 123456789);
    EXPECT_EQ(prefs->GetInt("savefile_version"), 15);

    // The load above logged conversions too. With those gone, the count is one line per version
    // step, 15 - 7 = 8.
    engine::Log::Clear();
    prefs->DeleteAll();
    prefs->SetInt("savefile_version", 7);
    SaveLoadManager::LoadGame();
    long lines =
        std::count(engine::Log::Lines().begin(), engine::Log::Lines().end(),
                   engine::LogLine{engine::LogLevel::Info, "Version not match, converting file."});
    EXPECT_EQ(lines, 8);
    EXPECT_EQ(prefs->GetInt("savefile_version"), 15);
}

TEST_F(SaveData, ANewerStoreIsReadAsTheCurrentLayoutAndKeepsItsVersion) {
    prefs->SetInt("savefile_version", 16);
    prefs->SetString("Alpha", "\x05");
    prefs->SetString("last_chapter", "Omega");
    SaveLoadManager::LoadGame();
    EXPECT_EQ(Chapter(0).LevelList()[0].Stars(), 2);
    EXPECT_EQ(prefs->GetInt("savefile_version"), 16);
    EXPECT_EQ(LevelManager::Instance()->ChapterIndex(),
              ::Chapter::Alpha);  // an unknown name falls back
}

TEST_F(SaveData, StarsAndCoinListsKeepTheirLimits) {
    LevelLoader::LevelType level;
    level.SetStars(2);
    level.SetStars(1);
    EXPECT_EQ(level.Stars(), 2);
    // A count above 3 is refused, not cut down to 3, so the 2 stays.
    level.SetStars(4);
    EXPECT_EQ(level.Stars(), 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Set stars count exceed limit of 3"));
    for (int i = 0; i < 6; ++i)
        level.SetCoins(true);
    EXPECT_EQ(level.CoinList().size(), 5u);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Set coins count exceed limit of 5"));
    LevelLoader::LevelType empty;
    // Setting a coin by index past the end fills the gap before it with coins not taken.
    empty.SetCoins(3, true);
    EXPECT_THAT(empty.CoinList(), testing::ElementsAre(false, false, false, true));
}

TEST_F(SaveData, TheLevelIndexIsClampedIntoTheChosenChapter) {
    LevelManager* manager = LevelManager::Instance();
    // The chapter has three levels, so valid indexes run from 0 to 2.
    manager->SetLevelIndex(99);
    EXPECT_EQ(manager->LevelIndex(), 2);
    manager->SetLevelIndex(-5);
    EXPECT_EQ(manager->LevelIndex(), 0);
}

}  // namespace
