/*
 * Hides a collected coin on registration, shows it again on a revert unless the record is pending,
 * and counts it when the level is won.
 */
#include "game/level_objects/CoinState.h"

#include "game/game_flow/GameStateManager.h"
#include "game/progress/LevelManager.h"

namespace controller {

void CoinState::Register() {
    if (self)
        self->SetActive(false);
}

void CoinState::Revert() {
    if (!pending && self)
        self->SetActive(true);
}

void CoinState::StatFinal() {
    LevelManager* manager = LevelManager::Instance();
    if (manager && manager->CurrentLevel()) {
        manager->CurrentLevel()->SetCoins(GameStateManager::CoinMapGet(id), true);
    }
    // The total grows even when no current level is there to mark.
    LevelManager::AddCoins(1);
}

}  // namespace controller
