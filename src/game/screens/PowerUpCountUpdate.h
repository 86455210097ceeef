#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/GameEnums.h"

namespace engine {
class Text;
}

// A label showing the stock of one power-up, between a prefix and a postfix. It does not
// refresh by itself: purchases, uses and the authored screens call UpdateText.
class PowerUpCountUpdate : public engine::Component {
  public:
    std::string prefix;
    std::string postfix;
    PowerUp powerUp = PowerUp::ExtraLife;
    engine::Handle<engine::Text> text;

    void Start() override;
    void UpdateText();
};
