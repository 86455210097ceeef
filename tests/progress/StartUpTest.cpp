// The scene start of the catalogue: the save data is loaded, the main menu shown, and the last
// level played loaded behind it 0.21 s of real time later; a debug scene does none of it.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/progress/LevelManager.h"
#include "game/screens/PageManager.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelManager;

constexpr const char* CATALOGUE = R"([
    {"chapter": "Alpha", "requiredStars": 0, "levels": [
       {"name": "a1", "levelTemplate": {"template": "levels/Alpha/level_1"}},
       {"name": "a2", "levelTemplate": {"template": "levels/Alpha/level_2"}}]}])";

class StartUp : public testing_support::CatalogueFixture {
  protected:
    StartUp() : CatalogueFixture(CATALOGUE) {
        prefs->SetInt("savefile_version", 15);
        prefs->SetString("Alpha", "\x05\x01");
        prefs->SetString("last_chapter", "Alpha");
        prefs->SetInt("last_level", 1);
    }
    engine::GameObject* Loaded() { return LevelManager::Instance()->LoadedLevel(); }
};

TEST_F(StartUp, ShowsTheMenuThenLoadsTheLastLevelBehindIt) {
    ASSERT_TRUE(Build(R"({"name": "Services", "components": [{"type": "PageManager"}]})").ok());
    Step(1);
    EXPECT_EQ(controller::LevelLoader::ChapterList()[0].LevelList()[0].Stars(), 2);
    EXPECT_EQ(gui::PageManager::Instance()->shown, std::vector<Page>{Page::Mainmenu});
    EXPECT_EQ(Loaded(), nullptr);

    Step(11, 0.0175f);  // 0.1925 s since the menu
    EXPECT_EQ(Loaded(), nullptr);
    Step(2, 0.0175f);
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_EQ(Loaded()->name(), "Alpha 2");
    EXPECT_FALSE(controller::LevelLoader::Instance()->enabled());
}

TEST_F(StartUp, ADebugSceneNeitherLoadsTheSaveNorALevel) {
    ASSERT_TRUE(
        Build(R"({"name": "Game", "components": [{"type": "GameLoader", "isDebug": true}]})").ok());
    Step(30);
    EXPECT_EQ(Loaded(), nullptr);
    EXPECT_EQ(controller::LevelLoader::ChapterList()[0].LevelList()[0].Stars(), 0);
    EXPECT_TRUE(controller::LevelLoader::ChapterList()[0].IsLocked());
}

}  // namespace
