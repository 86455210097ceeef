#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

// A power-up button of the play page, usable `count` times per level attempt.
class APowerUp : public engine::Component {
  public:
    int count = 1;

    void Awake() override;
    void Start() override;
    // Gives the button its per-level uses back.
    void Refresh();
    // Spends one use on the power-up's effect.
    void Use();
    virtual void Action() = 0;

  protected:
    int currentCount = 0;
    engine::Handle<engine::Button> button;
};
