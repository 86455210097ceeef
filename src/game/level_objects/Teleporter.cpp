/*
 * Sends a carrom that triggers it to the target point and plays a ring bounce alongside.
 * TriggerAction starts the bounce whether or not the piece has a Movement to force. The ring
 * climbs and widens for PHASE seconds, then returns to rest over as long again.
 */
#include "game/level_objects/Teleporter.h"

#include "engine/core/Time.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"

namespace interaction {

namespace {

constexpr float PHASE = 0.4f;

void PoseRing(engine::Transform* ring, float scale, float turn, float height) {
    if (!ring)
        return;
    ring->SetLocalScale({scale, 1, scale});
    ring->SetLocalRotation(engine::math::Euler(0, turn, 0));
    ring->SetLocalPosition({0, height, 0});
}

}  // namespace

void Teleporter::TriggerAction(player::Player& other) {
    StartCoroutine(Animate());
    if (player::Movement* movement = other.movement.get())
        movement->ForceMove(Target());
}

engine::Vector3 Teleporter::Target() const {
    return relative ? transform().position() + destination : destination;
}

engine::Routine Teleporter::Animate() {
    float elapsed = 0;
    while (elapsed < PHASE) {
        float t = elapsed / PHASE;
        PoseRing(outer.get(), 1.1f + 0.3f * t, 360.0f * t, 0.4f * t);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    PoseRing(outer.get(), 1.4f, 0, 0.4f);
    // Carries the overshoot into the fall: a rise that ends at 0.42 starts the fall at 0.02,
    // keeping the bounce near 0.8 seconds.
    elapsed -= PHASE;
    while (elapsed < PHASE) {
        float t = elapsed / PHASE;
        PoseRing(outer.get(), 1.4f - 0.3f * t, 360.0f * t, 0.4f * (1 - t));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    PoseRing(outer.get(), 1.1f, 0, 0);
}

}  // namespace interaction
