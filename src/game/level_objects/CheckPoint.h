#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/level_objects/ACheckPoint.h"
#include "game/shared/ITriggerable.h"

namespace interaction {

// A checkpoint along the level's route: the main carrom entering it makes it current.
class CheckPoint : public ACheckPoint, public ITriggerable {
  public:
    int checkpointLevel = 0;
    engine::Handle<engine::Transform> outer;  // the decorative ring the activation animates

    void Awake() override;
    void TriggerAction(player::Player& other) override;
    void SetTrigger(bool trigger) override;
    void Animate();
    engine::Routine AnimateActivate();
    engine::Routine AnimateDeactivate();
};

}  // namespace interaction
