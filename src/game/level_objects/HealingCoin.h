#pragma once

#include "engine/core/Component.h"
#include "game/shared/ITriggerable.h"

namespace interaction {

// Restores any carrom that takes it by eight hit points, up to its maximum.
class HealingCoin : public engine::Component, public ITriggerable {
  public:
    static constexpr int HEAL = 8;

    void TriggerAction(player::Player& other) override;
};

}  // namespace interaction
