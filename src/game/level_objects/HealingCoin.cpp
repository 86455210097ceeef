/*
 * Records the coin as taken, then heals the carrom and plays the feedback. Hiding the coin and
 * bringing it back are left to the registered DestructibleState.
 */
#include "game/level_objects/HealingCoin.h"

#include <memory>

#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/DestructibleState.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"

namespace interaction {

void HealingCoin::TriggerAction(player::Player& other) {
    controller::GameStateManager::StatRegister(
        std::make_shared<controller::DestructibleState>(gameObject()));
    // A carrom without durability gains nothing, but the coin is still registered and the effects
    // still play.
    if (player::Durability* durability = other.durability.get())
        durability->Heals(HEAL);
    controller::Vibration::Vibrate(15);
    camera::CameraManager::cameraJigger += 15;
    if (auto* effects = controller::EffectManager::Instance())
        effects->PlayEffect(Effect::CoinExplode, transform().position(), 1.2f);
}

}  // namespace interaction
