#pragma once

#include "game/screens/APowerUp.h"

// One more main carrom with one move at the end of the level's queue.
class ExtraLife : public APowerUp {
  public:
    void Action() override;
};
