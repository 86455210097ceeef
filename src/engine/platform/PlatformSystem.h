#pragma once

#include "engine/core/SceneSystem.h"

namespace engine {

// Gives the platform services their turn at the start of each frame: vibration patterns are
// timed here, and headless ad services deliver what is due.
class PlatformSystem : public SceneSystem {
  public:
    void BeginFrame(Scene& scene) override;
};

}  // namespace engine
