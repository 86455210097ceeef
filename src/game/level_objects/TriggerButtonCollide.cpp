/*
 * Answers a hit with effects first and the button press last. Shock wave and sound do not depend
 * on the button, so a missing or non-hittable one does not hold them back.
 */
#include "game/level_objects/TriggerButtonCollide.h"

#include "engine/physics/Collision.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/level_objects/TriggerButton.h"

namespace interaction {

void TriggerButtonCollide::CollideAction(player::Player& /*other*/,
                                         const engine::Collision& collision) {
    // GetContact(0) needs at least one contact; without one, only the wave is dropped.
    if (auto* effects = controller::EffectManager::Instance();
        effects && collision.contactCount() > 0) {
        effects->PlayEffect(Effect::ShockWave, collision.GetContact(0).point, 1.0f);
    }
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::Hit);
    TriggerButton* button = triggerButton.get();
    if (button && button->canHit)
        button->Action();
}

}  // namespace interaction
