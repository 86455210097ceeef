#pragma once

#include "game/screens/APowerUp.h"

// The aim guide line reaches five times farther until the level is set up again.
class Trajectory : public APowerUp {
  public:
    void Action() override;
};
