#include "game/piece/Movement.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Interaction.h"
#include "game/piece/Player.h"
#include "game/piece/TouchInput.h"

namespace player {

void Movement::Awake() {
    player = GetComponent<Player>();
    camera::CameraManager::velocityZoom = 0;
}

void Movement::FixedUpdate() {
    Player* piece = player.get();
    engine::Rigidbody* body = piece ? piece->rigid.get() : nullptr;
    if (!body)
        return;
    float dt = engine::Time::fixedDeltaTime;
    // The physics step that follows this call applies the shot's force.
    if (pendingShot == PendingShot::Released)
        pendingShot = PendingShot::Applied;
    currentVelocity = engine::math::Lerp(body->velocity(), engine::math::ZERO, decayRate * dt);
    body->SetVelocity(currentVelocity);
    fu_sin = engine::math::Clamp01(engine::math::Magnitude(currentVelocity) / 60.0f) * 90.0f;
    camera::CameraManager::velocityZoom = std::sin(fu_sin * engine::math::DEG_TO_RAD) * 24.0f;

    if (!forceMove)
        return;
    transform().SetPosition(
        engine::math::Lerp(transform().position(), forceMoveLocation, dt * 10.0f));
    if (engine::math::Distance(transform().position(), forceMoveLocation) <= 0.01f) {
        transform().SetPosition(forceMoveLocation);
        body->SetUseGravity(true);
        body->SetVelocity(engine::math::ZERO);
        // Only the piece in play gets the flick back, and only with a move to spend: a glide of
        // an earlier piece, or one after the last flick, must not open a shot that is not there.
        if (piece->isActive && controller::GameCarromManager::moveLeft > 0) {
            if (TouchInput* input = piece->touchInput.get())
                input->EnableMovement();
        }
        forceMove = false;
    }
}

void Movement::Update() {
    Player* piece = player.get();
    engine::Rigidbody* body = piece ? piece->rigid.get() : nullptr;
    if (!body)
        return;
    if (!controller::GameManager::levelBounds.Holds(transform().position())) {
        // Fallen through or flown off the board: it would never come to rest, and the queue
        // would wait for it for ever.
        engine::Log::Info("a carrom left the level and is destroyed");
        piece->SelfSoftDestruct();
        return;
    }
    if (pendingShot == PendingShot::Released)
        return;  // the shot's force is not in the velocity yet
    bool shotApplied = pendingShot == PendingShot::Applied;
    pendingShot = PendingShot::None;
    float speed = engine::math::Magnitude(body->velocity());
    if (!piece->isMoving)
        piece->isMoving = speed > 1.0f;
    if (!piece->isMoving) {
        // A shot that left the piece below the moving speed still ends its turn when it was the
        // last one; the stop handling would otherwise never run for it.
        if (shotApplied && !forceMove)
            Check();
        return;
    }
    if (forceMove)
        return;
    currentMag = speed;
    if (speed < magThreshold)
        Check();
}

void Movement::Check() {
    Player* self = player.get();
    pendingShot = PendingShot::None;
    if (self) {
        self->isMoving = false;
        if (engine::Rigidbody* body = self->rigid.get())
            body->SetVelocity(engine::math::ZERO);
    }
    int movesLeft = controller::GameCarromManager::moveLeft;
    Player* active = nullptr;
    bool allStill = true;
    // Wins may reload or retry the level, which changes the list: walk a copy.
    auto pieces = controller::GameCarromManager::carromStats;
    for (auto& handle : pieces) {
        Player* p = handle.get();
        if (!p)
            continue;
        if (p->isActive)
            active = p;
        Movement* motion = p->movement.get();
        bool shotPending = motion && motion->ShotPending() && p->gameObject().activeInHierarchy();
        if (p->isMoving || shotPending) {
            allStill = false;
        } else if (p->gameObject().activeInHierarchy()) {
            if (Interaction* interaction = p->interaction.get())
                interaction->CheckLevelClear();
        }
    }
    if (allStill && active && (movesLeft <= 0 || !active->gameObject().activeInHierarchy())) {
        active->Terminate();
    }
}

void Movement::ForceMove(const engine::Vector3& location) {
    if (forceMove)
        return;
    Player* piece = player.get();
    if (piece && piece->isActive) {
        if (TouchInput* input = piece->touchInput.get())
            input->DisableMovement();
    }
    if (engine::Rigidbody* body = piece ? piece->rigid.get() : nullptr) {
        // The glide moves the piece by its transform alone: without gravity no fall builds up
        // in the body while the glide keeps lifting it to the target's height.
        body->SetVelocity(engine::math::ZERO);
        body->SetUseGravity(false);
    }
    forceMoveLocation = location;
    forceMove = true;
}

}  // namespace player
