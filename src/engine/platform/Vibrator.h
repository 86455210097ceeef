#pragma once

#include <memory>

#include "engine/platform/IVibrator.h"

namespace engine {

// The vibrator the game uses, chosen at start-up (a recording one until one is set).
class Vibrator {
  public:
    static IVibrator& Current();
    static void Set(std::unique_ptr<IVibrator> vibrator);
};

}  // namespace engine
