#pragma once

#include "game/screens/APowerUp.h"

// One more flick for the carrom in play.
class ExtraMove : public APowerUp {
  public:
    void Action() override;
};
