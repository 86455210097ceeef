#pragma once

#include "engine/core/SceneSystem.h"

namespace engine {

// Gives the platform services their turn each frame (vibration patterns are timed here).
class PlatformSystem : public SceneSystem {
  public:
    void BeginFrame(Scene& scene) override;
};

}  // namespace engine
