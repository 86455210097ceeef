#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {

class Player;

// The piece's core: a wall entering it while the piece is nearly still crushes the piece.
class PlayerHeart : public engine::Component {
  public:
    engine::Handle<Player> player;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace player
