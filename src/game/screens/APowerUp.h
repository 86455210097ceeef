#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}
class BuyPowerUpButton;
class PowerUpCountUpdate;

// A power-up button of the play page, usable `count` times per level attempt; each use spends
// one of the player's stock on the kind's Action. With none of it in stock, a press offers
// instead the purchase of its shop page (`offer`, that page's buy button), right over the level,
// and spends no use.
class APowerUp : public engine::Component {
  public:
    int count = 1;
    engine::Handle<PowerUpCountUpdate> countUpdate;
    engine::Handle<BuyPowerUpButton> offer;

    void Awake() override;
    void Start() override;
    // Gives the button its per-level uses back.
    void Refresh();
    // Spends one use on the power-up's effect.
    void Use();
    virtual void Action() = 0;

    int CurrentCount() const { return currentCount; }

  protected:
    int currentCount = 0;
    engine::Handle<engine::Button> button;
};
