/*
 * Sells a power-up in two steps: Trigger, run by a click or by APowerUp::Use, asks for
 * confirmation, and Buy, run by the answer, trades coins for stock, refreshes the labels and
 * saves.
 */
#include "game/screens/BuyPowerUpButton.h"

#include "engine/ui/Button.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/CoinsCountUpdate.h"
#include "game/screens/PowerUpCountUpdate.h"
#include "game/screens/ShopPopups.h"

void BuyPowerUpButton::Start() {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->onClick.AddListener([this] { Trigger(); });
}

void BuyPowerUpButton::Trigger() {
    std::string title = "Buy x" + std::to_string(amount) + " " + shop::DisplayName(item);
    // The handle makes a late answer do nothing once the button is gone.
    shop::Confirm(title, [self = engine::Handle<BuyPowerUpButton>(this)] {
        if (BuyPowerUpButton* button = self.get())
            button->Buy();
    });
}

void BuyPowerUpButton::Buy() {
    using controller::LevelManager;
    // Checked on confirming, not on asking; with a cost of 5, exactly 5 coins suffice and leave 0.
    if (LevelManager::totalCoins < cost) {
        shop::OutOfCoins();
        return;
    }
    LevelManager::AddPowerUps(item, amount);
    LevelManager::totalCoins -= cost;
    for (auto& label : powerUpCounts) {
        if (PowerUpCountUpdate* l = label.get())
            l->UpdateText();
    }
    if (CoinsCountUpdate* coins = coinsCount.get())
        coins->UpdateCoins();
    controller::SaveLoadManager::SavePowerUp();
}
