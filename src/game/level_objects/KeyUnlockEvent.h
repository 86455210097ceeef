#pragma once

#include "engine/core/Component.h"
#include "game/level_objects/TriggerWiring.h"
#include "game/shared/IKey.h"
#include "game/shared/ITriggerable.h"

namespace interaction {

// A key: any carrom that drives into it takes it, which unlocks the transformations it is
// wired to; a retry before the next checkpoint puts it back and locks them again.
class KeyUnlockEvent : public engine::Component,
                       public TriggerWiring,
                       public IKey,
                       public ITriggerable {
  public:
    void Start() override;
    void Unlock() override { unlockEvent.Invoke(); }
    void Lock() override { lockEvent.Invoke(); }
    // Nothing is wired to it: toggling a key does nothing.
    void Toggle() override { toggleEvent.Invoke(); }
    void TriggerAction(player::Player& other) override;
};

}  // namespace interaction
