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

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void ForceMove(const engine::Vector3& location);
    // The stop handling: tests resting main pieces for the win and ends the turn when all rest.
    void Check();
};

}  // namespace player
