#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {

class Player;

// On the piece's body: passes contacts and trigger entries on to level objects, and tests
// whether the piece rests on an end point.
class Interaction : public engine::Component {
  public:
    engine::Handle<Player> player;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void CheckLevelClear();
};

}  // namespace player
