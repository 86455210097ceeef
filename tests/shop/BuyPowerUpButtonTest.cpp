/*
 * Follows a purchase from the Buy press through the confirming popup to the coins, the stock, the
 * labels and the save. The press only opens the popup; confirming either pays or brings a second
 * popup that leads to the coin page. Balance and stock are static members of LevelManager, so a
 * restart is played by resetting them and loading the save.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ShopFixture.h"
#include "game/GameStatics.h"
#include "game/screens/CoinsCountUpdate.h"
#include "game/screens/ShopPopups.h"

namespace {

using controller::LevelManager;

class BuyPowerUpButtonTest : public testing_support::ShopFixture {
  protected:
    // Three extra lives for 50 coins, with a stock label and a coin label on the page.
    void BuildExtraLifeShop(int coins) {
        // Set before the page is built, so that a label reading the balance as it becomes active
        // finds this value.
        LevelManager::totalCoins = coins;
        BuildShop(R"(
            {"name": "Buy",
             "components": [{"type": "RectTransform"}, {"type": "Button"},
                             {"type": "BuyPowerUpButton", "item": "ExtraLife", "amount": 3,
                             "cost": 50, "coinsCount": {"ref": "Canvas/Shop/Coins"},
                             "powerUpCounts": [{"ref": "Canvas/Shop/Stock"}]}]},
            {"name": "Stock", "components": [{"type": "RectTransform"}, {"type": "Text"},
              {"type": "PowerUpCountUpdate", "powerUp": "ExtraLife", "prefix": "x"}]},
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                             {"type": "CoinsCountUpdate"}]})");
    }
};

// The first capital gets no blank, which is why "Trajectory" comes back unchanged.
TEST(ShopDisplayName, ABlankGoesBeforeEveryCapitalInsideAWord) {
    EXPECT_EQ(shop::DisplayName(PowerUp::ExtraLife), "Extra Life");
    EXPECT_EQ(shop::DisplayName(PowerUp::ExtraMove), "Extra Move");
    EXPECT_EQ(shop::DisplayName(PowerUp::Trajectory), "Trajectory");
}

TEST_F(BuyPowerUpButtonTest, ExactlyTheCostBuysAfterConfirmingAndIsSavedAcrossARestart) {
    BuildExtraLifeShop(50);
    Press("Canvas/Shop/Buy");
    EXPECT_EQ(PopupTitle(), "Buy x3 Extra Life");
    EXPECT_EQ(PopupCaptions(), std::vector<std::string>{"confirm"});
    EXPECT_TRUE(Popup().IsShow());
    EXPECT_EQ(LevelManager::totalCoins, 50) << "nothing is bought before the confirmation";

    // Pays 50 - 50 = 0 coins and adds 0 + 3 lives. The test never saves, so the purchase must do
    // so for the reload below to find them.
    PressPopupButton();
    EXPECT_FALSE(Popup().IsShow());
    EXPECT_EQ(LevelManager::totalCoins, 0);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraLife], 3);
    EXPECT_EQ(TextOf("Canvas/Shop/Stock"), "x3");
    EXPECT_EQ(TextOf("Canvas/Shop/Coins"), "0");

    game::ResetGameState();  // the next launch reads what was written
    controller::SaveLoadManager::LoadGame();
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraLife], 3);
    EXPECT_EQ(LevelManager::totalCoins, 0);
}

TEST_F(BuyPowerUpButtonTest, OneCoinShortLeadsToTheCoinPageAndChangesNothing) {
    BuildExtraLifeShop(49);
    Press("Canvas/Shop/Buy");
    // The helper presses the button of whichever popup is up, so the same call confirms here and
    // leads to the coin page further down.
    PressPopupButton();  // confirm
    EXPECT_EQ(PopupTitle(), "Oh no, You run out of zib coin!");
    EXPECT_EQ(PopupCaptions(), std::vector<std::string>{"get zib coins"});
    EXPECT_TRUE(Popup().IsShow());
    EXPECT_EQ(LevelManager::totalCoins, 49);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraLife], 0);
    // The 49 coins were set only in memory; a store that reads 0 shows that the refused purchase
    // did not write them.
    EXPECT_EQ(Store().GetInt("coins"), 0) << "nothing saved";

    PressPopupButton();  // get zib coins
    EXPECT_FALSE(Popup().IsShow());
    EXPECT_TRUE(Shown(Page::ShopCoin));
    EXPECT_FALSE(Shown(Page::ShopExtraLife));
}

TEST_F(BuyPowerUpButtonTest, AStockAtItsLargestStaysThere) {
    BuildExtraLifeShop(50);
    // Adding 3 to this would pass the limit by two, so the stock has to stop at the largest int,
    // both in memory and in the save.
    LevelManager::powerUps[PowerUp::ExtraLife] = std::numeric_limits<int>::max() - 1;
    Press("Canvas/Shop/Buy");
    PressPopupButton();
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraLife], std::numeric_limits<int>::max());
    EXPECT_EQ(Store().GetInt("power_upExtraLife"), std::numeric_limits<int>::max());
}

// A label takes its text when it first becomes active; refreshed before that, it only says so.
TEST_F(BuyPowerUpButtonTest, ALabelRefreshedBeforeItWasEverActiveLogsAnError) {
    BuildShop(R"({"name": "Late", "active": false,
                  "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
                                 {"type": "CoinsCountUpdate"}]})");
    scene().Find("Canvas/Shop/Late")->GetComponent<CoinsCountUpdate>()->UpdateCoins();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "CoinsCountUpdate on Late: no text label taken yet"));
    // The text given in the JSON is left as it was.
    EXPECT_EQ(TextOf("Canvas/Shop/Late"), "?");
}

}  // namespace
