// The tip and the tutorial finger a level of the catalogue carries, on the play page of the main
// scene: shown as the level starts, gone once the player's first pull starts, back when the level
// is retried or restarted; a level that carries neither shows neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/MainLevelFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/diagnostics/ScreenDump.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"

namespace {

constexpr const char* TIP = "Canvas/PlayPage/Tip";
constexpr const char* FIRST_TIP = "Pull back and let go: rest on a star";
constexpr int SECOND = 60;  // frames

class LevelIntroRun : public MainLevelFixture {
  protected:
    // The tip as the state dump reads it: what the player reads on the play page.
    std::string Tip() {
        engine::Json dump = game::ScreenDump(scene());
        EXPECT_EQ(dump["page"], "Play");
        for (const engine::Json& label : dump["labels"]) {
            if (label["path"] == TIP)
                return label["text"];
        }
        return "(none)";
    }
    engine::GameObject* Finger() { return scene().Find("Canvas/PlayPage/Finger"); }
    // Times the finger pulls down from where it rests over `frames` frames.
    int FingerPulls(int frames) {
        std::vector<float> heights;
        for (int i = 0; i < frames; ++i) {
            Step(1);
            heights.push_back(FingerY());
        }
        float rest = *std::max_element(heights.begin(), heights.end());
        int pulls = 0;
        bool down = false;
        for (float y : heights) {
            pulls += y < rest - 100 && !down;
            down = y < rest - 100;
        }
        return pulls;
    }
    float FingerY() {
        engine::GameObject* finger = Finger();
        return finger ? finger->GetComponent<engine::RectTransform>()->offsetMin().y : 0;
    }
    static controller::GameLoader& Game() { return *controller::GameManager::gameLoader.get(); }
};

TEST_F(LevelIntroRun, TheFirstLevelShowsItsTipAndFingerUntilThePlayerPulls) {
    Start("Alpha/1");
    Step(SECOND / 2);
    EXPECT_EQ(Tip(), FIRST_TIP);
    ASSERT_NE(Finger(), nullptr);
    EXPECT_GE(FingerPulls(7 * SECOND), 2);  // over and over
    EXPECT_EQ(Tip(), "(none)");             // it fades after a few seconds...
    EXPECT_NE(Finger(), nullptr);           // ...while the finger goes on showing the pull
    Flick(0, 80, 4);                        // until a pull starts, which brings no tip back
    EXPECT_EQ(Tip(), "(none)");
    EXPECT_EQ(Finger(), nullptr);

    using controller::GameLoader;
    for (auto [name, again] :
         {std::pair{"retry", &GameLoader::Retry}, std::pair{"restart", &GameLoader::Restart}}) {
        SCOPED_TRACE(name);
        (Game().*again)();
        Step(SECOND / 2);
        EXPECT_EQ(Tip(), FIRST_TIP);
        EXPECT_NE(Finger(), nullptr);
        Flick(30, 80, SECOND / 2);  // half a second: long before the tip would fade by itself
        EXPECT_EQ(Tip(), "(none)");
        EXPECT_EQ(Finger(), nullptr);
        Step(2 * SECOND);  // nor do they come back as the shot plays out
        EXPECT_EQ(Tip(), "(none)");
        EXPECT_EQ(Finger(), nullptr);
    }
}

TEST_F(LevelIntroRun, ALevelWithoutTipOrTutorialShowsNeither) {
    Start("Alpha/1");
    auto* manager = controller::LevelManager::Instance();
    bool found = false;
    for (controller::LevelLoader::ChapterType& chapter : controller::LevelLoader::ChapterList()) {
        for (int i = 0; i < chapter.LevelCount() && !found; ++i) {
            const controller::LevelLoader::LevelType& level = chapter.LevelList()[i];
            found = level.Tip().empty() && !level.IsTutorial();
            if (found) {
                manager->SetChapterIndex(chapter.Name());
                manager->SetLevelIndex(i);
            }
        }
    }
    ASSERT_TRUE(found) << "every level of the catalogue has a tip or the finger";
    Game().Restart();
    SCOPED_TRACE(manager->CurrentLevel()->Name());
    for (int frame = 0; frame < 2 * SECOND; ++frame) {
        Step(1);
        ASSERT_EQ(Tip(), "(none)");
        ASSERT_EQ(Finger(), nullptr);
    }
}

}  // namespace
