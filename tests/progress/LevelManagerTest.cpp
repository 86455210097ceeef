// Loading, reloading and moving between levels, and the locks: what stars and wins unlock, and
// what the full save writes for them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelLoader;
using controller::LevelManager;
using controller::SaveLoadManager;

// Three playable levels of the first chapter, a second chapter for 4 stars and an empty third
// one, as a designer could leave it.
constexpr const char* CATALOGUE = R"([
    {"chapter": "Alpha", "requiredStars": 0, "levels": [
       {"name": "a1", "levelTemplate": {"template": "levels/Alpha/level_1"}},
       {"name": "a2", "levelTemplate": {"template": "levels/Alpha/level_2"}},
       {"name": "a3", "levelTemplate": {"template": "levels/Alpha/level_3"}}]},
    {"chapter": "Beta", "requiredStars": 4, "levels": [
       {"name": "b1", "levelTemplate": {"template": "levels/Beta/level_1"}}, {"name": "b2"}]},
    {"chapter": "Gamma", "requiredStars": 9, "levels": []}])";

class Levels : public testing_support::CatalogueFixture {
  protected:
    Levels() : CatalogueFixture(CATALOGUE) { SaveLoadManager::LoadGame(); }
    LevelManager& manager() { return *LevelManager::Instance(); }
    // The name of the live level's root object, or "" when none is live.
    std::string LoadedName() {
        engine::GameObject* level = manager().LoadedLevel();
        return level ? level->name() : "";
    }
};

TEST_F(Levels, ReloadReplacesTheLevelAndRemembersItAsLastPlayed) {
    manager().Reload();  // nothing loaded yet: a plain load
    EXPECT_EQ(LoadedName(), "Alpha 1");
    EXPECT_EQ(prefs->GetInt("last_level"), 0);

    manager().SetLevelIndex(2);
    manager().LoadLevel();  // a second level on top is refused
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "There is an existing level loaded!"));
    EXPECT_EQ(LoadedName(), "Alpha 1");
    EXPECT_EQ(prefs->GetInt("last_level"), 0);

    manager().Reload();
    EXPECT_EQ(LoadedName(), "Alpha 3");
    EXPECT_EQ(scene().Find("Alpha 1"), nullptr);  // gone at once, not at the end of the frame
    EXPECT_EQ(manager().CurrentLevel(), &Chapter(0).LevelList()[2]);
    EXPECT_EQ(prefs->GetInt("last_level"), 2);

    manager().NextLevel();  // past the last level: back to the first, locked or not
    EXPECT_EQ(manager().LevelIndex(), 0);
    EXPECT_EQ(LoadedName(), "Alpha 3");  // nothing loads until the caller reloads
}

TEST_F(Levels, TheNextLevelUnlocksWithinTheChapterOnly) {
    manager().Reload();
    EXPECT_TRUE(manager().UnlockNextLevel());
    EXPECT_FALSE(Chapter(0).LevelList()[1].IsLocked());
    EXPECT_TRUE(Chapter(0).LevelList()[2].IsLocked());

    manager().SetLevelIndex(2);
    manager().Reload();
    EXPECT_FALSE(manager().UnlockNextLevel());  // the last level opens no chapter
    EXPECT_TRUE(Chapter(1).IsLocked());
}

TEST_F(Levels, AChapterUnlocksAtItsRequiredStarsAndIsSaved) {
    auto alpha = Chapter(0).LevelList();
    alpha[0].SetStars(3);
    EXPECT_FALSE(manager().UnlockChapter(::Chapter::Beta));  // 3 of 4 stars
    EXPECT_TRUE(Chapter(1).IsLocked());
    EXPECT_FALSE(prefs->HasKey("Beta"));

    Chapter(1).LevelList()[1].obtainedStars = 1;  // stars in a locked chapter count too
    EXPECT_EQ(LevelManager::totalStars(), 4);
    EXPECT_TRUE(manager().UnlockChapter(::Chapter::Beta));
    EXPECT_FALSE(Chapter(1).IsLocked());
    EXPECT_FALSE(Chapter(1).LevelList()[0].IsLocked());
    EXPECT_TRUE(Chapter(1).LevelList()[1].IsLocked());
    EXPECT_EQ(prefs->GetString("Beta"), "\x01");

    Chapter(2).Unlock();  // a chapter without levels: only its own lock
    EXPECT_FALSE(Chapter(2).IsLocked());
    manager().SetChapterIndex(::Chapter::Gamma);
    manager().SetLevelIndex(5);
    EXPECT_EQ(manager().LevelIndex(), -1);
}

TEST_F(Levels, TheFullSaveStopsAtTheFirstLockedLevel) {
    auto alpha = Chapter(0).LevelList();
    alpha[0].SetStars(1);
    alpha[2].Unlock();  // unlocked past a locked level: not reachable in the store
    alpha[2].SetStars(3);
    SaveLoadManager::SaveGame();
    EXPECT_EQ(prefs->GetString("Alpha"), "\x03");

    alpha[1].Unlock();
    alpha[1].obtainedCoins = {false, false, false, false, false, true};  // one too many to store
    SaveLoadManager::SaveGame();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Save chunk overflow!"));
    EXPECT_EQ(prefs->GetString("Alpha"), "\x03\x01\x07");
}

}  // namespace
