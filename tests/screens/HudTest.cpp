// The play HUD's own parts: the active carrom's move pips, the settings switches and the
// left-handed mirroring of the corner buttons.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/progress/SettingsManager.h"
#include "game/screens/SettingSwitch.h"
#include "game_flow/PlayFixture.h"
#include "screens/ScreensFixture.h"

namespace {

class MovePipsRun : public testing_support::PlayFixture {};

TEST_F(MovePipsRun, OnePipPerMoveOfTheActiveCarromLitWhileTheMoveIsLeft) {
    std::string pips;
    // Five pips for a carrom with three moves leave two spare, which shows that surplus pips are
    // hidden and not merely dimmed. Names count from 1, as the references in the level do.
    for (int i = 1; i <= 5; ++i) {
        pips += std::string(i > 1 ? ", " : "") + R"({"name": "Pip)" + std::to_string(i) +
                R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]})";
    }
    BuildLevel(R"([{"moveCount": 3, "isMain": true}])",
               R"({"name": "Pips", "components": [{"type": "MovePips",
                   "pips": [{"ref": "Level/Pips/Pip1"}, {"ref": "Level/Pips/Pip2"},
                            {"ref": "Level/Pips/Pip3"}, {"ref": "Level/Pips/Pip4"},
                            {"ref": "Level/Pips/Pip5"}],
                   "litColor": [1, 1, 1, 1], "spentColor": [1, 1, 1, 0.25]}],
                  "children": [)" +
                   pips + "]}");
    auto pip = [&](int i) {
        return scene().Find("Level/Pips/Pip" + std::to_string(i))->GetComponent<engine::Image>();
    };
    EXPECT_TRUE(pip(3)->enabled());
    EXPECT_FALSE(pip(4)->enabled());
    EXPECT_EQ(pip(3)->color.a, 1.0f);

    // One of three moves is used, so two are left: pips 1 and 2 stay lit and pip 3 takes the spent
    // colour. Pips go out from the highest number down.
    controller::GameCarromManager::UseMove();
    Step(1, STEP);
    EXPECT_EQ(pip(2)->color.a, 1.0f);
    EXPECT_EQ(pip(3)->color.a, 0.25f);  // spent, still shown
    EXPECT_TRUE(pip(3)->enabled());

    // Four moves left exceed the carrom's moveCount of 3, so the row has to grow beyond that count
    // instead of stopping at it.
    controller::GameCarromManager::moveLeft = 4;  // an extra move: one pip more
    Step(1, STEP);
    EXPECT_TRUE(pip(4)->enabled());
    EXPECT_EQ(pip(4)->color.a, 1.0f);
}

class Settings : public screens_test::ScreensFixture {};

TEST_F(Settings, ASwitchShowsTheSettingAndFlipsItAndLeftHandedMirrorsTheCorners) {
    // The switch does not store the setting itself: turnOn and turnOff call SetLeftHanded on the
    // SettingsManager with true or false. Pause sits in the top right corner, with a pivot off
    // centre so that mirroring the pivot can be seen too.
    BuildOk(R"({"name": "UI", "children": [
        {"name": "Services", "components": [{"type": "SettingsManager"}]},
        {"name": "Hud", "components": [{"type": "MirroredCorners",
           "corners": [{"ref": "Pause"}]}]},
        {"name": "Pause", "components": [{"type": "RectTransform", "anchorMin": [1, 1],
           "anchorMax": [1, 1], "pivot": [0.8, 0.5], "anchoredPosition": [-124, -124]}]},
        {"prefab": "ui/setting_switch", "name": "LeftHanded", "components": [
          {"type": "SettingSwitch", "setting": "LeftHanded",
           "turnOn": [{"target": {"ref": "Services", "component": "SettingsManager"},
                       "method": "SetLeftHanded", "argument": true}],
           "turnOff": [{"target": {"ref": "Services", "component": "SettingsManager"},
                        "method": "SetLeftHanded", "argument": false}]}]}]})");
    Step(1, DT);
    auto& toggle = Get<gui::SettingSwitch>("UI/LeftHanded");
    auto& pause = Get<engine::RectTransform>("UI/Pause");
    auto& settings = *controller::SettingsManager::Instance();
    EXPECT_EQ(Get<engine::Text>("UI/LeftHanded/State").text, "OFF");
    EXPECT_EQ(Get<engine::RectTransform>("UI/LeftHanded/Track/Knob").anchoredPosition.x, -38.0f);

    // Toggling from OFF runs the turnOn call; the step after it lets the switch and the corners
    // take up the new setting.
    toggle.Toggle();
    Step(1, DT);
    EXPECT_TRUE(settings.LeftHanded());
    EXPECT_EQ(Get<engine::Text>("UI/LeftHanded/State").text, "ON");
    EXPECT_EQ(Get<engine::RectTransform>("UI/LeftHanded/Track/Knob").anchoredPosition.x, 38.0f);
    EXPECT_EQ(Get<engine::Image>("UI/LeftHanded/Track").color, toggle.onColor);
    // Mirroring acts on x alone: the anchors go from 1 to 0, the pivot from 0.8 to 1 - 0.8 = 0.2
    // and the position from -124 to 124, while each y stays. The pivot has to turn as well, or the
    // button would end up at a different distance from the edge.
    EXPECT_EQ(pause.anchorMin, engine::Vector2(0, 1));
    EXPECT_EQ(pause.anchorMax, engine::Vector2(0, 1));
    EXPECT_FLOAT_EQ(pause.pivot.x, 0.2f);
    EXPECT_EQ(pause.anchoredPosition, engine::Vector2(124, -124));

    settings.SetLeftHanded(false);  // changed elsewhere: the switch and the HUD follow
    Step(1, DT);
    EXPECT_EQ(Get<engine::Text>("UI/LeftHanded/State").text, "OFF");
    // Turning the setting off restores the built layout exactly, so switching back and forth does
    // not make the corner drift.
    EXPECT_EQ(pause.anchorMin, engine::Vector2(1, 1));
    EXPECT_EQ(pause.anchoredPosition, engine::Vector2(-124, -124));
}

}  // namespace
