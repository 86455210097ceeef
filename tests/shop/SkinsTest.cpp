/*
 * Covers skins from the shop to the piece on the board: buying and choosing them, keeping them
 * through saves, reading damaged keys and changing the carrom's look. CarromSkins holds the owned
 * and chosen skins as shared state; the shop's buttons change it, SaveLoadManager writes and reads
 * it, and the CarromSkin component on a piece follows it while stepping. The shop and save tests
 * run on ShopFixture, the look on the board on PlayFixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ShopFixture.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/GameStatics.h"
#include "game/screens/CarromSkin.h"
#include "game/screens/CarromSkins.h"
#include "game_flow/PlayFixture.h"

namespace {

using controller::LevelManager;
using controller::SaveLoadManager;

// A page with one skin for sale and one that is owned from the start. "Classic" is authored
// without a cost or a coin label, as it is never paid for.
class SkinShopTest : public testing_support::ShopFixture {
  protected:
    void BuildSkinShop(int coins) {
        LevelManager::totalCoins = coins;
        BuildShop(R"(
            {"name": "Ember",
             "components": [{"type": "RectTransform"}, {"type": "Button"},
                             {"type": "SkinButton", "skin": "Ember", "cost": 30,
                             "coinsCount": {"ref": "Canvas/Shop/Coins"},
                             "label": {"ref": "Canvas/Shop/Ember/Label"}}],
             "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                                                           {"type": "Text"}]}]},
            {"name": "Classic",
             "components": [{"type": "RectTransform"}, {"type": "Button"},
                             {"type": "SkinButton", "skin": "Classic",
                             "label": {"ref": "Canvas/Shop/Classic/Label"}}],
             "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                                                           {"type": "Text"}]}]},
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                             {"type": "CoinsCountUpdate"}]})");
    }
};

// 40 - 30 leaves 10 coins. Buying also chooses the skin, so both labels change: Ember goes from
// its price to "worn", Classic from "worn" to "wear".
TEST_F(SkinShopTest, ASkinBoughtAfterConfirmingIsWornAndSaved) {
    BuildSkinShop(40);
    EXPECT_EQ(TextOf("Canvas/Shop/Ember/Label"), "30 coins");
    EXPECT_EQ(TextOf("Canvas/Shop/Classic/Label"), "worn");
    Press("Canvas/Shop/Ember");
    EXPECT_EQ(PopupTitle(), "Buy Ember for 30 coins");
    PressPopupButton();
    EXPECT_EQ(LevelManager::totalCoins, 10);
    EXPECT_EQ(TextOf("Canvas/Shop/Coins"), "10");
    EXPECT_EQ(CarromSkins::Chosen(), "Ember");
    EXPECT_EQ(TextOf("Canvas/Shop/Ember/Label"), "worn");
    EXPECT_EQ(TextOf("Canvas/Shop/Classic/Label"), "wear");
    // The saved list holds bought skins only; Classic is owned without being in it.
    EXPECT_EQ(Store().GetString("skins_owned"), "Ember");
    EXPECT_EQ(Store().GetString("skin_chosen"), "Ember");
    EXPECT_EQ(Store().GetInt("coins"), 10);

    Press("Canvas/Shop/Classic");  // owned by everyone: worn at once, no popup, no coins
    EXPECT_EQ(CarromSkins::Chosen(), "Classic");
    EXPECT_EQ(LevelManager::totalCoins, 10);
    EXPECT_EQ(Store().GetString("skin_chosen"), "");
}

// One coin below the price of 30. The first press of the popup's button is refused and changes the
// popup, the second goes to the coin page.
TEST_F(SkinShopTest, TooFewCoinsLeadToTheCoinPage) {
    BuildSkinShop(29);
    Press("Canvas/Shop/Ember");
    PressPopupButton();
    EXPECT_EQ(PopupTitle(), "Oh no, You run out of zib coin!");
    EXPECT_FALSE(CarromSkins::Owns("Ember"));
    EXPECT_EQ(LevelManager::totalCoins, 29);
    PressPopupButton();
    EXPECT_TRUE(Shown(Page::ShopCoin));
}

// The full save and a new game delete every key; the skins must come back with them, and a
// later launch must find them.
TEST_F(SkinShopTest, SavesThatDeleteEveryKeyKeepTheSkins) {
    // Skins are saved in the order they were added, joined by a comma, hence "Tide,Dusk" below.
    CarromSkins::Add("Tide");
    CarromSkins::Add("Dusk");
    CarromSkins::Choose("Dusk");
    // Both functions run through the same checks, one after the other. The version key shows that
    // the store was written again after its keys were deleted, and the skins must stand beside it.
    for (auto save : {&SaveLoadManager::SaveGame, &SaveLoadManager::NewGame}) {
        save();
        EXPECT_EQ(Store().GetInt("savefile_version"), 15);
        EXPECT_EQ(Store().GetString("skins_owned"), "Tide,Dusk");
        EXPECT_EQ(Store().GetString("skin_chosen"), "Dusk");
    }
    // With the statics wiped, the skins found after LoadGame must have come from the store.
    game::ResetGameState();
    SaveLoadManager::LoadGame();
    EXPECT_TRUE(CarromSkins::Owns("Tide"));
    EXPECT_EQ(CarromSkins::Chosen(), "Dusk");
}

// The first load meets a store where no skin was ever saved. The second has a chosen skin missing
// from the owned list: the choice falls back to the default with a warning, while the owned "Tide"
// is kept.
TEST_F(SkinShopTest, AbsentOrDamagedKeysReadAsTheDefaultSkin) {
    SaveLoadManager::LoadGame();
    EXPECT_EQ(CarromSkins::Chosen(), CarromSkins::DEFAULT_SKIN);
    EXPECT_TRUE(CarromSkins::owned.empty());

    Store().SetString("skins_owned", "Tide");
    Store().SetString("skin_chosen", "Onyx");  // never bought
    SaveLoadManager::LoadGame();
    EXPECT_EQ(CarromSkins::Chosen(), CarromSkins::DEFAULT_SKIN);
    EXPECT_TRUE(CarromSkins::Owns("Tide"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "the saved skin \"Onyx\" is not owned; the carrom wears the default"));
}

// The look needs a real piece in a level, which the shop fixture does not build.
class CarromSkinTest : public testing_support::PlayFixture {};

TEST_F(CarromSkinTest, TheCarromWearsTheChosenSkinUnderTheMainMark) {
    // Chosen before the level is built, so the carrom must come up already wearing it.
    CarromSkins::Add("Ember");
    CarromSkins::Add("Tide");
    CarromSkins::Choose("Ember");
    BuildLevel(R"([{"moveCount": 1, "isMain": true}])");
    player::Player* carrom = Piece(0);
    const CarromSkin* skin = carrom->GetComponent<CarromSkin>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Worn(), "Ember");
    engine::Transform& t = carrom->transform();
    ASSERT_NE(t.Find("Disc"), nullptr);
    // The carrom's own disc and cap are switched off, not removed, because the default skin shows
    // them again at the end of this test.
    EXPECT_FALSE(t.Find("Disc")->gameObject().activeSelf());
    EXPECT_FALSE(t.Find("Cap")->gameObject().activeSelf());
    ASSERT_NE(t.Find("EmberLook"), nullptr);
    // activeInHierarchy also takes the parents into account, so the mark cannot pass while hidden
    // by something above it.
    EXPECT_TRUE(t.Find("MainMark")->gameObject().activeInHierarchy());

    CarromSkins::Choose("Tide");  // chosen in the shop while the carrom plays
    // The carrom takes up a new choice while stepping, so a step is needed between Choose and the
    // checks.
    Step(1, STEP);
    EXPECT_EQ(skin->Worn(), "Tide");
    EXPECT_NE(t.Find("TideLook"), nullptr);
    EXPECT_EQ(t.Find("EmberLook"), nullptr) << "the old look is gone";

    // The default skin has no look of its own to add: going back to it means showing the carrom's
    // own disc again.
    CarromSkins::Choose(CarromSkins::DEFAULT_SKIN);
    Step(1, STEP);
    EXPECT_TRUE(t.Find("Disc")->gameObject().activeSelf());
    EXPECT_TRUE(t.Find("MainMark")->gameObject().activeInHierarchy());
}

}  // namespace
