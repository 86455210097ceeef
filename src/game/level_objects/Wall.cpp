/*
 * Handles a carrom's contact with a wall: vibration, damage, camera wobble, shock wave and sound,
 * in that order. The wall's own reaction, WallCollideAction, comes last. A carrom without a body
 * or durability skips the parts that need them, and the rest still runs.
 */
#include "game/level_objects/Wall.h"

#include <algorithm>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"

namespace interaction {

void Wall::CollideAction(player::Player& other, const engine::Collision& collision) {
    engine::Rigidbody* body = other.rigid.get();
    if (body)
        controller::Vibration::VibrateByVelocity(*body);
    if (player::Durability* durability = other.durability.get())
        durability->WearOff(wallDamage);
    camera::CameraManager::cameraJigger += static_cast<float>(wallDamage);
    float speed = body ? engine::math::Magnitude(body->velocity()) : 0.0f;
    // A speed of 20 gives scale 1; at 1 or below it stays 0.05, and from 40 up it stays 2.
    float s = std::clamp(speed * 0.05f, 0.05f, 2.0f);
    if (auto* effects = controller::EffectManager::Instance();
        effects && collision.contactCount() > 0) {
        effects->PlayEffect(Effect::ShockWave, collision.GetContact(0).point, {s, s, s}, 1.2f);
    }
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::Hit);
    WallCollideAction(other);
}

}  // namespace interaction
