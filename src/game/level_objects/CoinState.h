#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/shared/IState.h"

namespace controller {

// A collected coin: hidden now, back on a revert unless a checkpoint came after it, and
// credited to the level and the player's coins at a win.
class CoinState : public IState {
  public:
    explicit CoinState(engine::GameObject& coin) : self(coin), id(coin.GetInstanceID()) {}

    void Register() override;
    void Revert() override;
    void StatUpdate() override { pending = true; }
    void StatFinal() override;
    bool IsRemovable() override { return !pending; }

    engine::Handle<engine::GameObject> self;
    int id;
    bool pending = false;  // collected before the current checkpoint was reached
};

}  // namespace controller
