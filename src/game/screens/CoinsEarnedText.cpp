/*
 * Writes the level's coins and the player's total into the label that Awake finds, whenever
 * UpdateText is called.
 */
#include "game/screens/CoinsEarnedText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/game_flow/GameManager.h"
#include "game/progress/LevelManager.h"

namespace gui {

void CoinsEarnedText::Awake() {
    text = GetComponent<engine::Text>();
}

void CoinsEarnedText::UpdateText() {
    engine::Text* label = text.get();
    if (!label)
        return;
    const int earned = controller::GameManager::coinsEarned;
    // Only exactly 1 takes the singular; 0 reads "+0 coins".
    label->SetText("+" + std::to_string(earned) + (earned == 1 ? " coin" : " coins") + " \u00b7 " +
                   std::to_string(controller::LevelManager::totalCoins) + " in all");
}

}  // namespace gui
