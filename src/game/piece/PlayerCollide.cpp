/*
 * Wears down the piece that reports the contact, in play or not, then adds vibration and a shock
 * wave only if that piece is active.
 */
#include "game/piece/PlayerCollide.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"

namespace player {

void PlayerCollide::CollideAction(Player& self, const engine::Collision& collision) {
    if (Durability* durability = self.durability.get())
        durability->WearOff(1);
    if (!self.isActive)
        return;
    if (engine::Rigidbody* body = self.rigid.get())
        controller::Vibration::VibrateByVelocity(*body);
    auto* effects = controller::EffectManager::Instance();
    // The wave is placed at the first contact point, so a collision without points shows none.
    if (effects && collision.contactCount() > 0) {
        effects->PlayEffect(Effect::ShockWave, collision.GetContact(0).point, 1.2f);
    }
}

}  // namespace player
