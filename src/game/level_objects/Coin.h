#pragma once

#include "engine/core/Component.h"
#include "game/shared/ITriggerable.h"

namespace interaction {

// A coin any carrom can collect; it counts towards the player's coins when the level is won.
class Coin : public engine::Component, public ITriggerable {
  public:
    void TriggerAction(player::Player& other) override;
};

}  // namespace interaction
