#pragma once

#include "engine/core/Component.h"
#include "game/level_objects/ITriggerable.h"

namespace interaction {

// Destroys any carrom that enters it.
class Obstacle : public engine::Component, public ITriggerable {
  public:
    void TriggerAction(player::Player& other) override;
};

}  // namespace interaction
