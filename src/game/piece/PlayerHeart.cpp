/*
 * Destroys a piece when something solid enters its core while it is slower than 1 and not gliding.
 * Awake first limits which layers the core can meet.
 */
#include "game/piece/PlayerHeart.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/piece/Player.h"
#include "game/shared/ISolid.h"

namespace player {

void PlayerHeart::Awake() {
    auto* physics = scene().GetSystem<engine::PhysicsWorld>();
    if (!physics)
        return;
    // Changing the matrix rebuilds the world, so only the first heart of a scene does it.
    for (int layer = 0; layer < 32; ++layer) {
        // False for layer 12 alone, so the core's own layer, 13, is ignored too and two cores
        // never meet.
        bool ignore = layer != WALL_LAYER;
        if (physics->GetIgnoreLayerCollision(HEART_LAYER, layer) != ignore)
            physics->IgnoreLayerCollision(HEART_LAYER, layer, ignore);
    }
}

void PlayerHeart::OnTriggerEnter(engine::Collider& other) {
    Player* piece = player.get();
    if (!piece || piece->Gliding() || !other.gameObject().GetComponent<interaction::ISolid>())
        return;
    // A piece without a body counts as still; a speed of exactly 1 survives.
    engine::Rigidbody* body = piece->rigid.get();
    if (body && engine::math::Magnitude(body->velocity()) >= 1.0f)
        return;
    engine::Log::Info("Dead by crushing");
    piece->SelfSoftDestruct();
}

}  // namespace player
