// The main scene played in this process as a finger plays it: the pull on the screen, leaving a
// level through its pause page, and the carrom-count splash over the level in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MainLevelFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/diagnostics/GameStateDump.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/screens/PageLoader.h"

namespace {

using engine::Json;
using engine::Vector2;

class PlayOnScreen : public MainLevelFixture {
  protected:
    ~PlayOnScreen() override {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }
    // A tap on the middle of an interface element, as a finger presses a button.
    void Press(const std::string& path) {
        engine::GameObject* object = scene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        scene().GetSystem<engine::UiSystem>()->Collect();  // laid out as it would be drawn
        auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        Vector2 middle = (corners[0] + corners[2]) * 0.5f;
        feed().Down(0, middle);
        feed().Up(0, middle);
        Step(2);
    }
    Json View() { return game::GameStateDump(scene())["view"]; }
    static bool Shown(Page page) {
        auto pages = gui::PageLoader::Pages();
        return std::any_of(pages.begin(), pages.end(), [&](const gui::PageType& entry) {
            return entry.Name() == page && entry.IsShow();
        });
    }
    // How strongly the carrom-count splash shows now (its number's opacity).
    float Splash() {
        return scene().Find("Canvas/Splash/Text")->GetComponent<engine::Text>()->color.a;
    }
};

// Screen pixels of a point of the dump.
Vector2 At(const Json& point) {
    return {point[0].get<float>(), point[1].get<float>()};
}

TEST_F(PlayOnScreen, TheKnobFollowsTheFingerFromWhereItWentDownOnEveryScreenSize) {
    const int sizes[][2] = {{540, 960}, {1080, 1920}, {1080, 2340}, {1280, 720}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::width = width;
        engine::Screen::height = height;
        Start("Alpha/1");
        Step(60);
        const float unit = static_cast<float>(height) / 960.0f;  // 540 x 960 pixels to these
        const Vector2 press(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
        // The press and the first movement in one frame.
        engine::InputFrame first;
        first.touches = {{0, engine::TouchEventType::Down, press},
                         {0, engine::TouchEventType::Move, press - Vector2(0, 30 * unit)}};
        feed().Push(first);
        Step(2);
        Json view = View();
        ASSERT_FALSE(view["touchStart"].is_null());
        EXPECT_EQ(At(view["touchStart"]), press);
        EXPECT_NEAR(At(view["knob"]).y, press.y - 30 * unit, 0.5f);
        const Vector2 finger = press + Vector2(60, -120) * unit;
        feed().Move(0, finger);
        Step(1);
        view = View();
        EXPECT_NEAR(At(view["knob"]).x, finger.x, 0.5f);
        EXPECT_NEAR(At(view["knob"]).y, finger.y, 0.5f);
        // Back where it went down and let go: nothing is shot and no move is spent.
        feed().Move(0, press + Vector2(2, 2));
        feed().Up(0, press + Vector2(2, 2));
        Step(30);
        EXPECT_EQ(controller::GameCarromManager::moveLeft, 2);
        view = View();
        EXPECT_TRUE(view["touchStart"].is_null());
        EXPECT_TRUE(view["knob"].is_null());
        EXPECT_FALSE(game::GameStateDump(scene())["pieces"][0]["isMoving"].get<bool>());
    }
}

// 20 reference pixels of dead zone are 10 pixels of this 540 x 960 screen.
TEST_F(PlayOnScreen, APullJustPastTheDeadZoneNudgesTheCarromAboutOneUnit) {
    Start("Alpha/1");
    Step(60);
    const engine::Vector3 start = controller::GameCarromManager::carrom->transform().position();
    const Vector2 press(270, 480);
    feed().Down(0, press);
    feed().Move(0, press - Vector2(0, 9.5f));
    feed().Up(0, press - Vector2(0, 9.5f));
    Step(120);
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 2) << "a pull inside the dead zone shot";
    feed().Down(0, press);
    feed().Move(0, press - Vector2(0, 10.5f));
    feed().Up(0, press - Vector2(0, 10.5f));
    Step(300);
    ASSERT_EQ(controller::GameCarromManager::moveLeft, 1);
    const engine::Vector3 end = controller::GameCarromManager::carrom->transform().position();
    EXPECT_NEAR(end.x, start.x, 1e-3f);
    EXPECT_GT(end.z - start.z, 0.6f);
    EXPECT_LT(end.z - start.z, 1.5f);  // less than a goal's width
}

TEST_F(PlayOnScreen, LeavingALevelFromItsPauseEndsItsPlay) {
    Start("Alpha/1");
    Step(60);
    // A winning shot up the board, left for the level list while the carrom still rolls.
    Flick(11.5f, 174, 12);
    ASSERT_EQ(controller::GameCarromManager::moveLeft, 1);
    Press("Canvas/PlayPage/PauseButton");
    Step(30);
    Press("Screens/Pause/LevelList");
    for (int frame = 0; frame < 400; ++frame) {
        Step(1);
        ASSERT_FALSE(Shown(Page::Win)) << "frame " << frame;
    }
    EXPECT_EQ(controller::GameManager::outcome, controller::GameManager::Outcome::None);
    EXPECT_TRUE(Shown(Page::Levels));
    // A drag on the level list flicks nothing.
    Flick(0, 200, 120);
    Json dump = game::GameStateDump(scene());
    EXPECT_EQ(dump["moveLeft"], 2);
    EXPECT_FALSE(dump["pieces"][0]["isMoving"].get<bool>());
    EXPECT_EQ(dump["outcome"], "none");
}

TEST_F(PlayOnScreen, TheSplashShowsOnlyOverALevelInPlay) {
    Start("");
    Step(40);
    Press("Screens/MainMenu/Play");  // while the level loaded behind the menu starts
    float shown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        shown = std::max(shown, Splash());
    }
    EXPECT_EQ(shown, 0.0f) << "the splash showed over the chapter list";
    Press("Screens/Chapters/List/Alpha");
    Step(30);
    Press("Screens/Levels/Grid/Row1/Level1");
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        shown = std::max(shown, Splash());
    }
    EXPECT_EQ(shown, 1.0f);
}

}  // namespace
