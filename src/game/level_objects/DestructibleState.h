#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/shared/IState.h"

namespace controller {

// A destroyed object (a broken wall, a taken healing coin): hidden now, back on a revert.
class DestructibleState : public IState {
  public:
    explicit DestructibleState(engine::GameObject& object) : self(object) {}

    void Register() override {
        if (self)
            self->SetActive(false);
    }
    void Revert() override {
        if (self)
            self->SetActive(true);
    }
    void StatUpdate() override {}
    void StatFinal() override {}
    bool IsRemovable() override { return true; }

    engine::Handle<engine::GameObject> self;
};

}  // namespace controller
