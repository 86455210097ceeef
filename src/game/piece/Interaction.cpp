/*
 * Hands the piece's trigger entries and collisions to whatever level object implements the
 * matching interface, and turns a main piece standing on a goal into a win. The win test isn't
 * driven by contacts: Movement::Check calls it for pieces that have come to rest.
 */
#include "game/piece/Interaction.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/piece/Player.h"
#include "game/shared/ICollidable.h"
#include "game/shared/IGoal.h"
#include "game/shared/ITriggerable.h"

namespace player {

void Interaction::Awake() {
    player = GetComponent<Player>();
}

void Interaction::OnTriggerEnter(engine::Collider& other) {
    Player* self = player.get();
    if (!self)
        return;
    if (auto* triggerable = other.gameObject().GetComponent<interaction::ITriggerable>()) {
        triggerable->TriggerAction(*self);
    }
}

// Contacts are dropped during a glide, while OnTriggerEnter still passes entries on.
void Interaction::OnCollisionEnter(const engine::Collision& collision) {
    Player* self = player.get();
    engine::GameObject* hit = collision.gameObject();
    if (!self || !hit || self->Gliding())
        return;
    if (auto* collidable = hit->GetComponent<interaction::ICollidable>()) {
        collidable->CollideAction(*self, collision);
    }
}

void Interaction::CheckLevelClear() {
    Player* self = player.get();
    if (!self || !self->isMain)
        return;
    // The ray runs straight down from the piece's position, and only the one hit it returns is
    // examined: if that collider's object has no IGoal, there is no win.
    auto* physics = scene().GetSystem<engine::PhysicsWorld>();
    engine::RaycastHit hit;
    if (!physics || !physics->Raycast({transform().position(), {0, -1, 0}}, hit))
        return;
    engine::Collider* collider = hit.collider.get();
    auto* goal = collider ? collider->gameObject().GetComponent<interaction::IGoal>() : nullptr;
    // Play goes on behind the win or lose page; another end point reached then must not
    // change what the attempt was won with.
    if (!goal || controller::GameStateManager::isEnded)
        return;
    // Set before WinEvent, so that anything the event runs already finds this goal's star count.
    controller::GameManager::stars = goal->StarCount();
    controller::GameManager::WinEvent();
}

}  // namespace player
