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
    // A coin the level set-up did not number (one with children of its own) has no entry on the
    // level's list to mark it taken: crediting it would pay it again at every win.
    const int number = GameStateManager::CoinMapGet(id);
    if (number < 0)
        return;
    LevelManager* manager = LevelManager::Instance();
    if (manager && manager->CurrentLevel())
        manager->CurrentLevel()->SetCoins(number, true);
    LevelManager::AddCoins(1);
}

}  // namespace controller
