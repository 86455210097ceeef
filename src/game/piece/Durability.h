#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {

class Player;

// The piece's hit points.
class Durability : public engine::Component {
  public:
    int durability = 16;
    int maxDurability = 24;
    engine::Handle<Player> player;

    void Awake() override;
    // Takes hit points; at 0 or less the piece dies.
    void WearOff(int amount);
    void WearOff() { WearOff(1); }
    void Heals(int amount);
};

}  // namespace player
