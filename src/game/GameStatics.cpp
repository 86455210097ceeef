#include "game/GameStatics.h"

#include "game/ads/PlacementAdsManager.h"
#include "game/audio/Vibration.h"
#include "game/diagnostics/AppDebug.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/piece/CameraManager.h"
#include "game/progress/LevelManager.h"
#include "game/screens/CarromSkins.h"

namespace game {

// Each class keeps its run state in one record; a fresh record is a fresh run.
void ResetGameState() {
    controller::GameManager::state = {};
    controller::GameCarromManager::state = {};
    controller::GameStateManager::state = {};
    camera::CameraManager::state = {};
    controller::LevelManager::state = {};
    PlacementAdsManager::state = {};
    CarromSkins::state = {};
    controller::Vibration::state = {};
    AppDebug::state = {};
}

}  // namespace game
