#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {

class Player;

// The game's friction, the stop test that ends turns, and forced glides (teleports).
class Movement : public engine::Component {
  public:
    float decayRate = 0.0f;     // fraction of the velocity removed per second
    float magThreshold = 0.0f;  // a moving piece slower than this is stopped
    engine::Handle<Player> player;
    bool forceMove = false;
    engine::Vector3 forceMoveLocation{0, 0, 0};
    float fu_sin = 0.0f;
    engine::Vector3 currentVelocity{0, 0, 0};
    float currentMag = 0.0f;
    // A released flick pushes the body only in the next physics step. Until that step has run
    // the shot counts as movement, so that no stop in between ends the turn it has begun.
    enum class PendingShot { None, Released, Applied };
    PendingShot pendingShot = PendingShot::None;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override { pendingShot = PendingShot::None; }
    void ForceMove(const engine::Vector3& location);
    // Called by the flick input when it has added a shot's force to the body.
    void MarkShot() { pendingShot = PendingShot::Released; }
    bool ShotPending() const { return pendingShot != PendingShot::None; }
    // The stop handling: tests resting main pieces for the win and ends the turn when all rest.
    void Check();
};

}  // namespace player
