/*
 * Turns a carrom's touch into a registered KeyState, then plays the vibration, camera shake,
 * effect and sound. The unlocking goes through KeyState, which calls back into this component's
 * Unlock and Lock.
 */
#include "game/level_objects/KeyUnlockEvent.h"

#include <memory>

#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/KeyState.h"
#include "game/piece/CameraManager.h"

namespace interaction {

void KeyUnlockEvent::Start() {
    Wire(false);
}

void KeyUnlockEvent::TriggerAction(player::Player& /*other*/) {
    // A second carrom entering in the same step finds the key already taken.
    if (!gameObject().activeInHierarchy())
        return;
    // Neither Unlock nor SetActive is called here: KeyState::Register does both, and the active
    // check above relies on that hiding.
    controller::GameStateManager::StatRegister(
        std::make_shared<controller::KeyState>(gameObject()));
    controller::Vibration::Vibrate(10);
    camera::CameraManager::cameraJigger += 10;
    if (auto* effects = controller::EffectManager::Instance())
        effects->PlayEffect(Effect::KeyGet, transform().position(), 1.2f);
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::GetKey);
}

}  // namespace interaction
