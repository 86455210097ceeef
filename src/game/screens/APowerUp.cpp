/*
 * Runs a power-up button through a level: Refresh restores its uses, a click calls Use, and Use
 * either opens the shop offer or spends a use, runs Action and saves. The count starts at 0, so
 * presses do nothing before the first Refresh.
 */
#include "game/screens/APowerUp.h"

#include "engine/ui/Button.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/BuyPowerUpButton.h"
#include "game/screens/PowerUpCountUpdate.h"

void APowerUp::Awake() {
    button = GetComponent<engine::Button>();
}

void APowerUp::Start() {
    if (engine::Button* b = button.get())
        b->onClick.AddListener([this] { Use(); });
    controller::GameManager::powerUps.emplace_back(this);
}

// A level set up again is also when the stock label shows what earlier levels and the shop
// left.
void APowerUp::Refresh() {
    currentCount = count;
    if (engine::Button* b = button.get())
        b->SetInteractable(true);
    if (PowerUpCountUpdate* label = countUpdate.get())
        label->UpdateText();
}

void APowerUp::Use() {
    if (currentCount <= 0)
        return;
    BuyPowerUpButton* shop = offer.get();
    // Without an offer the stock is not checked and the press goes on to Action.
    if (shop && controller::LevelManager::powerUps[shop->item] <= 0) {
        shop->Trigger();
        return;
    }
    --currentCount;
    Action();
    // Comes after Action, so the label and the save take in what it changed.
    if (PowerUpCountUpdate* label = countUpdate.get())
        label->UpdateText();
    controller::SaveLoadManager::SavePowerUp();
    if (currentCount <= 0) {
        if (engine::Button* b = button.get())
            b->SetInteractable(false);
    }
}
