#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {

class Player;

// The piece's core: a wall entering it while the piece is nearly still crushes the piece.
//
// The core is a trigger volume on the piece's body, so whatever it meets is also reported to the
// piece itself and to the volume it enters. It therefore lives on a layer of its own that meets
// the walls' layer only: every other volume sees one entry per piece, from the piece's outer
// collider.
class PlayerHeart : public engine::Component {
  public:
    static constexpr int HEART_LAYER = 13;
    static constexpr int WALL_LAYER = 12;

    engine::Handle<Player> player;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace player
