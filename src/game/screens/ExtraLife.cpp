#include "game/screens/ExtraLife.h"

#include "game/game_flow/GameCarromManager.h"
#include "game/progress/LevelManager.h"

void ExtraLife::Action() {
    int& stock = controller::LevelManager::powerUps[PowerUp::ExtraLife];
    // Without a queue (no level set up) there is nothing to add to: the stock is kept.
    if (stock <= 0 || !controller::GameCarromManager::carromData())
        return;
    controller::GameCarromManager::AddCarrom();
    controller::GameCarromManager::UpdateCarromCount();
    --stock;
}
