#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// A label showing the player's coins. It does not refresh by itself: purchases, rewards and
// the authored screens call UpdateCoins.
class CoinsCountUpdate : public engine::Component {
  public:
    engine::Handle<engine::Text> text;

    void Start() override;
    void UpdateCoins();
};
