#include "game/screens/ExtraMove.h"

#include <algorithm>

#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/piece/Player.h"
#include "game/piece/TouchInput.h"
#include "game/progress/LevelManager.h"

void ExtraMove::Action() {
    using controller::GameCarromManager;
    int& stock = controller::LevelManager::powerUps[PowerUp::ExtraMove];
    const auto& pieces = GameCarromManager::carromStats;
    player::Player* inPlay = pieces.empty() ? nullptr : pieces.back().get();
    // Only a live carrom of an attempt still running can use a move; otherwise keep the stock.
    if (stock <= 0 || !inPlay || !inPlay->isActive || !inPlay->gameObject().activeInHierarchy() ||
        controller::GameStateManager::isEnded)
        return;
    GameCarromManager::moveLeft = std::max(GameCarromManager::moveLeft, 0) + 1;
    // A carrom that had used its last move was locked out of shooting; it may shoot again.
    if (controller::GameLoader* loader = controller::GameManager::gameLoader.get()) {
        if (player::TouchInput* input = loader->GetComponent<player::TouchInput>())
            input->EnableMovement();
    }
    --stock;
}
