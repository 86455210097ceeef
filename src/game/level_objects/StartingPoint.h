#pragma once

#include "game/level_objects/ACheckPoint.h"

namespace interaction {

// The level's first checkpoint, current from the start.
class StartingPoint : public ACheckPoint {
  public:
    void Awake() override;
};

}  // namespace interaction
