#pragma once

#include "engine/core/Component.h"
#include "game/shared/IBlocker.h"
#include "game/shared/ITriggerable.h"

namespace interaction {

// Destroys any carrom that enters it.
class Obstacle : public engine::Component, public ITriggerable, public IBlocker {
  public:
    void TriggerAction(player::Player& other) override;
};

}  // namespace interaction
