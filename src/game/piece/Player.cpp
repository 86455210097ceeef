#include "game/piece/Player.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/Movement.h"
#include "game/piece/TouchInput.h"

namespace player {

void Player::Awake() {
    if (controller::GameLoader* loader = controller::GameManager::gameLoader.get()) {
        touchInput = loader->GetComponent<TouchInput>();
    }
}

void Player::SelfDestruct() {
    // Out of play at once: a piece spawned in the same frame (a reload, a retry) must not meet
    // this one in the fixed steps left before the end of the frame removes it.
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void Player::SelfSoftDestruct() {
    gameObject().SetActive(false);
    if (Movement* motion = movement.get())
        motion->Check();
    engine::Vector3 position = transform().position();
    if (auto* effects = controller::EffectManager::Instance())
        effects->PlayEffect(Effect::CarromDead, position, 2.0f);
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::Dead);
}

void Player::Terminate() {
    if (!isActive)
        return;
    if (engine::Rigidbody* body = rigid.get())
        body->SetVelocity(engine::math::ZERO);
    if (TouchInput* input = touchInput.get()) {
        input->Terminate();
        input->EnableMovement();
    }
    controller::GameCarromManager::NextCarrom();
}

bool Player::Gliding() const {
    const Movement* motion = movement.get();
    return motion && motion->forceMove;
}

}  // namespace player
