/*
 * Makes a checkpoint current when the main carrom enters it and animates its ring to match.
 * TriggerAction hands over to GameStateManager::SetCheckpoint, which calls SetTrigger back on the
 * old and the new checkpoint; each call restarts the animation.
 */
#include "game/level_objects/CheckPoint.h"

#include "engine/core/Time.h"
#include "game/game_flow/GameStateManager.h"
#include "game/piece/Player.h"

namespace interaction {

void CheckPoint::Awake() {
    ACheckPoint::Awake();
    triggered = false;
    level = checkpointLevel;
}

void CheckPoint::TriggerAction(player::Player& other) {
    if (other.isMain && !triggered)
        controller::GameStateManager::SetCheckpoint(*this);
}

void CheckPoint::SetTrigger(bool trigger) {
    triggered = trigger;
    Animate();
}

void CheckPoint::Animate() {
    // A routine still running would go on writing to the same ring as the new one.
    StopAllCoroutines();
    StartCoroutine(triggered ? AnimateActivate() : AnimateDeactivate());
}

engine::Routine CheckPoint::AnimateActivate() {
    float elapsed = 0;
    while (elapsed < 0.5f) {
        float s = 1.1f + 0.1f * (elapsed / 0.5f);
        // Tested again after every wait, as the ring may be destroyed between frames.
        if (outer)
            outer->SetLocalScale({s, 1, s});
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (outer)
        outer->SetLocalScale({1.2f, 1, 1.2f});
    // The overshoot is carried into the second half: 0.52 seconds leaves 0.02, so the whole
    // animation keeps to one second.
    elapsed -= 0.5f;
    while (elapsed < 0.5f) {
        float t = elapsed / 0.5f;
        if (outer) {
            outer->SetLocalRotation(engine::math::Euler(0, 360.0f * t, 0));
            outer->SetLocalPosition({0, 0.1f * t, 0});
        }
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (outer) {
        outer->SetLocalRotation(engine::math::IDENTITY);
        outer->SetLocalPosition({0, 0.1f, 0});
    }
}

engine::Routine CheckPoint::AnimateDeactivate() {
    float elapsed = 0;
    while (elapsed < 1.0f) {
        float t = elapsed;
        if (outer) {
            outer->SetLocalScale({1.2f - 0.1f * t, 1, 1.2f - 0.1f * t});
            outer->SetLocalPosition({0, 0.1f * (1 - t), 0});
        }
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // The loop stops short of its end values, so they are set exactly here.
    if (outer) {
        outer->SetLocalScale({1.1f, 1, 1.1f});
        outer->SetLocalPosition({0, 0, 0});
    }
}

}  // namespace interaction
