#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/shared/ITriggerable.h"

namespace interaction {

// Glides any carrom that enters it to its destination; the ring bounces while it does.
class Teleporter : public engine::Component, public ITriggerable {
  public:
    engine::Vector3 destination{0, 0, 0};
    bool relative = false;  // destination is an offset from where the teleporter stands
    engine::Handle<engine::Transform> outer;

    void TriggerAction(player::Player& other) override;
    engine::Vector3 Target() const;
    engine::Routine Animate();
};

}  // namespace interaction
