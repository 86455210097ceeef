#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/shared/Carrom.h"

namespace interaction {

// A point carroms are spawned at: the level's starting point or one of its checkpoints. Each
// holds the queue of carroms that play from it and the camera offset to use there.
class ACheckPoint : public engine::Component {
  public:
    int level = 0;           // rank along the level's route
    bool triggered = false;  // this is the current checkpoint
    engine::Vector3 rawPosition{0, 0, 0};
    engine::Vector3 respawnPosition{0, 0, 0};
    engine::Vector3 cameraPan{0, 0, 0};
    std::vector<controller::Carrom> carromData;

    void Awake() override;

    engine::Vector3 GetRespawnPosition() const { return respawnPosition; }
    void PanCamera() const;
    bool CompareLevel(const ACheckPoint& other) const { return level >= other.level; }
    bool CheckReplaceValid(const ACheckPoint& other) const {
        return level >= other.level && !triggered;
    }
    virtual void SetTrigger(bool trigger) { triggered = trigger; }
};

}  // namespace interaction
