#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/shared/IState.h"

namespace interaction {
class IKey;
}

namespace controller {

// A key picked up: unlocked and hidden now, locked and shown again on a revert.
class KeyState : public IState {
  public:
    explicit KeyState(engine::GameObject& keyObject);

    void Register() override;
    void Revert() override;
    void StatUpdate() override {}
    void StatFinal() override {}
    bool IsRemovable() override { return true; }

    engine::Handle<engine::GameObject> self;
    engine::Handle<engine::Component> keyComponent;  // keeps `key` from dangling
    interaction::IKey* key = nullptr;
};

}  // namespace controller
