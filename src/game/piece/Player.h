#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

namespace player {

class Interaction;
class Durability;
class Movement;
class TouchInput;

// The piece's identity: whether it is the one in play and a main carrom, and its hand-over to
// the next carrom when its turn ends or it dies.
class Player : public engine::Component {
  public:
    engine::Handle<engine::GameObject> carromEffect;
    engine::Handle<Interaction> interaction;
    engine::Handle<Durability> durability;
    engine::Handle<Movement> movement;
    engine::Handle<engine::Rigidbody> rigid;
    engine::Handle<TouchInput> touchInput;
    bool isActive = true;
    bool isMain = false;
    bool isMoving = false;

    void Awake() override;
    void SelfDestruct();
    void SelfSoftDestruct();
    void Terminate();
    // A teleport glide carries the piece through walls: nothing solid may harm it meanwhile.
    bool Gliding() const;
};

}  // namespace player
