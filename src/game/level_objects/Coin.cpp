/*
 * Collects a coin by registering a CoinState, which hides it and lets a retry bring it back, then
 * plays the vibration, camera shake, effect and sound. Nothing is added to the coin total here;
 * that waits for the record's StatFinal.
 */
#include "game/level_objects/Coin.h"

#include <memory>

#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/CoinState.h"
#include "game/piece/CameraManager.h"

namespace interaction {

void Coin::TriggerAction(player::Player& /*other*/) {
    controller::GameStateManager::StatRegister(
        std::make_shared<controller::CoinState>(gameObject()));
    controller::Vibration::Vibrate(15);
    camera::CameraManager::cameraJigger += 15;
    if (auto* effects = controller::EffectManager::Instance()) {
        effects->PlayEffect(Effect::CoinExplode, transform().position(), 1.2f);
    }
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::GetCoin);
}

}  // namespace interaction
