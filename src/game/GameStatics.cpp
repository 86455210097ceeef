#include "game/GameStatics.h"

#include "game/ads/PlacementAdsManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/piece/CameraManager.h"
#include "game/progress/LevelManager.h"

namespace game {

void ResetGameState() {
    using namespace controller;
    GameManager::gameLoader.Reset();
    GameManager::currentCheckPoint.Reset();
    GameManager::stars = 0;
    GameManager::powerUps.clear();
    GameManager::trajectory = false;
    GameManager::outcome = GameManager::Outcome::None;
    GameCarromManager::carromTemplate.reset();
    GameCarromManager::carrom.Reset();
    GameCarromManager::carromIndex = 0;
    GameCarromManager::indicatorInstance.Reset();
    GameCarromManager::carromStats.clear();
    GameCarromManager::moveLeft = 0;
    GameStateManager::Reset();
    camera::CameraManager::Reset();
    camera::CameraManager::cameraJigger = 0;
    camera::CameraManager::indicatorJigger = 0;
    camera::CameraManager::controlVector = {0, 0, 0};
    LevelManager::totalCoins = 0;
    LevelManager::powerUps.clear();
    PlacementAdsManager::adsTime = {};
}

}  // namespace game
