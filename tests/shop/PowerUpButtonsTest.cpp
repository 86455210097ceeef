/*
 * Presses the three power-up buttons during a level and checks what each does to play, to the
 * stock and to its own remaining uses. Play builds a level and a small page of buttons, then
 * resets and initializes the managers so that the buttons get their uses; tests give stock
 * afterwards and press through Use. Two separate limits meet here: the stock in
 * LevelManager::powerUps, which is saved, and the uses per attempt, which a reset gives back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/game_flow/GameStateManager.h"
#include "game/piece/GuideLine.h"
#include "game/progress/LevelManager.h"
#include "game/screens/APowerUp.h"
#include "game_flow/PlayFixture.h"

namespace {

using controller::GameCarromManager;
using controller::GameManager;
using controller::LevelManager;

// A level in play with the three power-up buttons of the play page, each usable `count` times
// per attempt and with its stock label.
class PowerUpButtonsTest : public testing_support::PlayFixture {
  protected:
    // `queue` is the JSON list of carroms and `count` the uses each button gets. The stock is not
    // set here, so a test that wants some must give it after this call.
    void Play(const std::string& queue, int count) {
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        BuildLevel(queue);
        std::string hud = R"({"name": "hud", "objects": [{"name": "Hud", "children": [)";
        const char* kinds[] = {"ExtraLife", "ExtraMove", "Trajectory"};
        for (const char* kind : kinds) {
            std::string k = kind;
            // For each kind two siblings are made, such as "Hud/ExtraLife" with the button and
            // "Hud/ExtraLifeStock" with its label; ButtonOf and Stock rely on these names. The
            // comma goes before every kind but the first.
            hud += (k == "ExtraLife" ? "" : ",") + std::string(R"({"name": ")") + k +
                   R"(", "components": [{"type": "Button"}, {"type": ")" + k + R"(", "count": )" +
                   std::to_string(count) + R"(, "countUpdate": {"ref": "Hud/)" + k + R"(Stock"}}]},
                   {"name": ")" +
                   k + R"(Stock", "components": [{"type": "Text"},
                     {"type": "PowerUpCountUpdate", "powerUp": ")" +
                   k + R"("}]})";
        }
        auto result = Build(hud + "]}]}");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        // One step runs the new objects before the reset, which has to reach the buttons to give
        // them their uses.
        Step(1, STEP);
        GameManager::ResetManager();  // as a level load does: the buttons get their uses
        GameManager::InitializeLevel();
        Settle();
    }
    engine::Button& ButtonOf(const std::string& kind) {
        return *scene().Find("Hud/" + kind)->GetComponent<engine::Button>();
    }
    // The step after the press lets its effects reach the queue, the labels and the button before
    // a test looks.
    void Use(const std::string& kind) {
        ButtonOf(kind).Press();
        Step(1, STEP);
    }
    std::string Stock(const std::string& kind) {
        return scene().Find("Hud/" + kind + "Stock")->GetComponent<engine::Text>()->text;
    }
    static std::size_t Queue() { return GameCarromManager::carromData()->size(); }
};

// One press moves three numbers: the queue from 1 to 2, the stock from 2 to 1 and the uses from 1
// to 0. With stock left over, the button can only be off because its uses are gone.
TEST_F(PowerUpButtonsTest, AnExtraLifeQueuesOneMoreMainCarromAndIsSaved) {
    Play(R"([{"moveCount": 1, "isMain": true}])", 1);
    LevelManager::powerUps[PowerUp::ExtraLife] = 2;
    Use("ExtraLife");
    EXPECT_EQ(Queue(), 2u);
    // The new carrom is looked for at the back: it waits behind those already queued.
    EXPECT_TRUE(GameCarromManager::carromData()->back().isMain);
    EXPECT_EQ(GameCarromManager::carromData()->back().moveCount, 1);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraLife], 1);
    EXPECT_EQ(Stock("ExtraLife"), "1");
    EXPECT_EQ(engine::Preferences::Store().GetInt("power_upExtraLife"), 1);
    EXPECT_FALSE(ButtonOf("ExtraLife").interactable) << "its one use per level is spent";
}

// Two uses and no stock keep the two limits apart: the press takes the uses from 2 to 1, and the
// button stays usable although there is nothing to spend.
TEST_F(PowerUpButtonsTest, WithAnEmptyStockAUseIsSpentButNothingHappens) {
    Play(R"([{"moveCount": 1, "isMain": true}])", 2);
    Use("ExtraLife");
    EXPECT_EQ(Queue(), 1u);
    EXPECT_EQ(Stock("ExtraLife"), "0");
    EXPECT_EQ(scene().Find("Hud/ExtraLife")->GetComponent<APowerUp>()->CurrentCount(), 1);
    EXPECT_TRUE(ButtonOf("ExtraLife").interactable);
}

TEST_F(PowerUpButtonsTest, TheTrajectoryLastsOneAttemptAndTheButtonComesBackOnReset) {
    Play(R"([{"moveCount": 1, "isMain": true}])", 1);
    // With 2 in stock one is left after the use, so the button goes off for lack of uses and the
    // reset alone can bring it back.
    LevelManager::powerUps[PowerUp::Trajectory] = 2;
    Use("Trajectory");
    EXPECT_TRUE(GameManager::trajectory);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::Trajectory], 1);
    EXPECT_FALSE(ButtonOf("Trajectory").interactable);

    GameManager::ResetManager();
    EXPECT_FALSE(GameManager::trajectory);
    EXPECT_TRUE(ButtonOf("Trajectory").interactable);
}

// A full pull draws the guide line as far as it reaches: 18 units, or 90 with the trajectory.
TEST_F(PowerUpButtonsTest, TheTrajectoryMakesTheGuideLineFiveTimesLonger) {
    Play(R"([{"moveCount": 1, "isMain": true}])", 1);
    auto built = Build(R"({"name": "aim", "objects": [{"name": "Guide", "components": [
        {"type": "GuideLine", "maxLineCount": 3, "line": {"template": "piece/guide_segment"}}]}]})");
    ASSERT_TRUE(built.ok()) << engine::JoinErrors(built.errors);
    Step(1, STEP);
    // The guide line is built into the running scene by a second Build, so it is handed to the
    // input by hand.
    input->guideLine = scene().Find("Guide")->GetComponent<player::GuideLine>();
    // Pulls from 480 to 180, measures the first segment from end to end, then undoes the pull. It
    // leaves the move unspent, so it can be called before and after the power-up and the two
    // lengths compared.
    auto fullPullLength = [&] {
        Touch(engine::TouchPhase::Began, 480);
        Step(1, NO_STEP);
        Touch(engine::TouchPhase::Moved, 180);
        Step(1, NO_STEP);
        const engine::LineRenderer& segment = *input->guideLine->lineRenderer.at(0);
        float length = engine::math::Distance(segment.GetPosition(0), segment.GetPosition(1));
        Touch(engine::TouchPhase::Moved, 480);  // back into the dead zone: no shot on release
        Step(1, NO_STEP);
        Touch(engine::TouchPhase::Ended, 480);
        Step(1, NO_STEP);
        Lift();
        return length;
    };
    EXPECT_NEAR(fullPullLength(), 18.0f, 0.01f);
    // Stock is given only after the first measurement, so the same pull is measured without the
    // power-up (18) and with it (5 x 18 = 90).
    LevelManager::powerUps[PowerUp::Trajectory] = 1;
    Use("Trajectory");
    EXPECT_NEAR(fullPullLength(), 90.0f, 0.01f);
    EXPECT_EQ(GameCarromManager::moveLeft, 1) << "aiming spent no move";
}

// The moves go 1, 0 after the shot, 1 after the power-up and 0 after the second shot. Input is
// shut when they run out and must open again with the new move.
TEST_F(PowerUpButtonsTest, AnExtraMoveLetsTheCarromThatUsedItsLastMoveShootAgain) {
    Play(R"([{"moveCount": 1, "isMain": true}])", 1);
    LevelManager::powerUps[PowerUp::ExtraMove] = 1;
    PressAndPull(200);
    Step(1, STEP);
    Lift();
    // These two are ASSERTs because the rest means nothing unless the first shot really used up
    // the last move.
    ASSERT_EQ(GameCarromManager::moveLeft, 0);
    ASSERT_FALSE(input->movementEnabled);

    Use("ExtraMove");  // while it still rolls
    EXPECT_EQ(GameCarromManager::moveLeft, 1);
    EXPECT_TRUE(input->movementEnabled);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraMove], 0);
    EXPECT_EQ(Stock("ExtraMove"), "0");

    PressAndPull(200);
    Step(1, STEP);
    Lift();
    EXPECT_EQ(GameCarromManager::moveLeft, 0) << "the extra move was a real shot";
    EXPECT_EQ(GameCarromManager::carromStats.size(), 1u) << "the same carrom shot it";
}

TEST_F(PowerUpButtonsTest, AnExtraMoveAfterTheAttemptEndedKeepsTheStock) {
    Play(R"([{"moveCount": 1, "isMain": true}])", 1);
    LevelManager::powerUps[PowerUp::ExtraMove] = 1;
    // The attempt is ended before the press. A move gained now could not be played, so neither the
    // stock nor moveLeft may change from 1.
    controller::GameStateManager::Ended();
    Use("ExtraMove");
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraMove], 1);
    EXPECT_EQ(GameCarromManager::moveLeft, 1);
}

}  // namespace
