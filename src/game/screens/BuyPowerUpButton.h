#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/GameEnums.h"

class CoinsCountUpdate;
class PowerUpCountUpdate;

// A shop button that exchanges `cost` coins for `amount` of one power-up, after the player
// confirms in the popup; too few coins lead to the coin page instead.
class BuyPowerUpButton : public engine::Component {
  public:
    PowerUp item = PowerUp::ExtraLife;
    int amount = 1;
    int cost = 0;
    std::vector<engine::Handle<PowerUpCountUpdate>> powerUpCounts;
    engine::Handle<CoinsCountUpdate> coinsCount;

    void Start() override;
    // Asks for confirmation: "Buy x<amount> <item's display name>".
    void Trigger();
    void Buy();
};
