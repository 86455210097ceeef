#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {

class Player;

// Shows the piece's main-carrom mark only on a main carrom, and the other mark only on the
// others: only a main carrom wins, so the player must tell them apart at a glance.
class MainMark : public engine::Component {
  public:
    engine::Handle<Player> player;
    engine::Handle<engine::GameObject> mark;
    engine::Handle<engine::GameObject> otherMark;

    void Start() override;
};

}  // namespace player
