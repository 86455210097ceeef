#include "game/piece/PlayerHeart.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/piece/Player.h"
#include "game/shared/ISolid.h"

namespace player {

void PlayerHeart::OnTriggerEnter(engine::Collider& other) {
    Player* piece = player.get();
    if (!piece || !other.gameObject().GetComponent<interaction::ISolid>())
        return;
    engine::Rigidbody* body = piece->rigid.get();
    if (body && engine::math::Magnitude(body->velocity()) >= 1.0f)
        return;
    engine::Log::Info("Dead by crushing");
    piece->SelfSoftDestruct();
}

}  // namespace player
