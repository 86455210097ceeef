#include "game/screens/Trajectory.h"

#include "game/game_flow/GameManager.h"
#include "game/progress/LevelManager.h"

void Trajectory::Action() {
    int& stock = controller::LevelManager::powerUps[PowerUp::Trajectory];
    // Already on for this attempt: a second one would change nothing, so it is not spent.
    if (stock <= 0 || controller::GameManager::trajectory)
        return;
    controller::GameManager::trajectory = true;
    --stock;
}
