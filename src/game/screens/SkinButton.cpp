/*
 * Sells one skin and lets the player wear it. Trigger chooses an owned skin at once, and otherwise
 * opens a confirmation that leads to Buy. The label follows the revision number of CarromSkins,
 * which Update compares with the last one seen.
 */
#include "game/screens/SkinButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/CarromSkins.h"
#include "game/screens/CoinsCountUpdate.h"
#include "game/screens/ShopPopups.h"

void SkinButton::Start() {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->onClick.AddListener([this] { Trigger(); });
    UpdateLabel();
}

// Purchases and choices made elsewhere (another button, a loaded save) show here too.
void SkinButton::Update() {
    if (revision_ != CarromSkins::Revision())
        UpdateLabel();
}

void SkinButton::Trigger() {
    if (CarromSkins::Owns(skin)) {
        CarromSkins::Choose(skin);
        controller::SaveLoadManager::SaveSkins();
        return;
    }
    // The popup keeps a handle, not a plain pointer, as the button may be gone by the time the
    // player confirms.
    shop::Confirm("Buy " + skin + " for " + std::to_string(cost) + " coins",
                  [self = engine::Handle<SkinButton>(this)] {
                      if (SkinButton* button = self.get())
                          button->Buy();
                  });
}

void SkinButton::Buy() {
    using controller::LevelManager;
    // Ownership is checked again, so a skin obtained while the popup was open is not paid for
    // twice.
    if (CarromSkins::Owns(skin))
        return;
    if (LevelManager::totalCoins < cost) {
        shop::OutOfCoins();
        return;
    }
    LevelManager::totalCoins -= cost;
    CarromSkins::Add(skin);
    CarromSkins::Choose(skin);
    if (CoinsCountUpdate* coins = coinsCount.get())
        coins->UpdateCoins();
    controller::SaveLoadManager::SaveSkins();
}

void SkinButton::UpdateLabel() {
    // Stored even without a label, so Update does not call again until the revision changes.
    revision_ = CarromSkins::Revision();
    engine::Text* text = label.get();
    if (!text)
        return;
    if (!CarromSkins::Owns(skin)) {
        text->SetText(std::to_string(cost) + " coins");
    } else {
        text->SetText(CarromSkins::Chosen() == skin ? "worn" : "wear");
    }
}
