// A power-up of the play page pressed with none in stock offers its shop page's purchase over
// the level, spends no use, and once bought works at the next press.
#include <gtest/gtest.h>

#include "diagnostics/MainLevelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/ScreenDump.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/progress/LevelManager.h"
#include "game/screens/APowerUp.h"

namespace {

constexpr const char* LIFE = "Canvas/PlayPage/PowerUps/ExtraLifeButton";

class PowerUpOffer : public MainLevelFixture {
  protected:
    // Presses the button and runs 30 frames, so that a popup, purchase or stock text it sets off
    // has settled before the test reads it. The path has to name an object with a Button, as
    // neither lookup is checked.
    engine::Button& Press(const std::string& path) {
        auto* button = scene().Find(path)->GetComponent<engine::Button>();
        button->Press();
        Step(30);
        return *button;
    }
    std::string Stock() {
        return scene().Find(std::string(LIFE) + "/Stock/Count")->GetComponent<engine::Text>()->text;
    }
};

TEST_F(PowerUpOffer, AnEmptyPowerUpOffersItsShopAndWorksOnceBought) {
    Start("Alpha/1");
    controller::LevelManager::powerUps[PowerUp::ExtraLife] = 0;
    // The pack costs all 25, so the total reads 0 after the purchase.
    controller::LevelManager::totalCoins = 25;  // a pack of extra lives, just
    // Kept as a baseline, so the checks do not depend on how many carroms the level gives.
    const std::size_t queue = controller::GameCarromManager::carromData()->size();
    const APowerUp& life = *scene().Find(LIFE)->GetComponent<APowerUp>();

    Press(LIFE);
    engine::Json dump = game::ScreenDump(scene());
    EXPECT_EQ(dump["page"], "Play") << "the level stays";
    EXPECT_EQ(dump["popup"], engine::Json::parse(R"({"shown": true, "name": "Normal",
        "title": "Buy x3 Extra Life", "captions": ["confirm"]})"));
    // Two counts are at work: the uses left in this level and the stock owned. An empty stock
    // leaves the first at 1.
    EXPECT_EQ(life.CurrentCount(), 1) << "no use spent on an empty stock";
    EXPECT_EQ(controller::GameCarromManager::carromData()->size(), queue);

    Press("Screens/Popup/Panel/Button");
    EXPECT_EQ(controller::LevelManager::powerUps[PowerUp::ExtraLife], 3);
    EXPECT_EQ(controller::LevelManager::totalCoins, 0);
    EXPECT_EQ(Stock(), "3") << "the play page's stock shows the purchase";
    EXPECT_FALSE(game::ScreenDump(scene())["popup"]["shown"]);

    // The same press now takes one from each count, stock 3 to 2 and uses 1 to 0, and the queue
    // grows by one carrom.
    Press(LIFE);
    EXPECT_EQ(controller::GameCarromManager::carromData()->size(), queue + 1);
    EXPECT_EQ(controller::LevelManager::powerUps[PowerUp::ExtraLife], 2);
    EXPECT_EQ(life.CurrentCount(), 0);
    EXPECT_EQ(Stock(), "2");
}

}  // namespace
