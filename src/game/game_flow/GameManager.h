#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace interaction {
class ACheckPoint;
}
class APowerUp;

namespace controller {

class GameLoader;

// The shared state of one attempt at a level, and its outcomes.
class GameManager {
  public:
    // What this attempt came to; reported by the headless runner and tests.
    enum class Outcome { None, Won, Lost };
    static inline Outcome outcome = Outcome::None;

    static inline engine::Handle<GameLoader> gameLoader;
    static inline engine::Handle<interaction::ACheckPoint> currentCheckPoint;
    static inline int stars = 0;
    static inline std::vector<engine::Handle<APowerUp>> powerUps;
    static inline bool trajectory = false;

    // Sets up the level just spawned (or, in debug mode, the one placed in the scene) and
    // spawns its first carrom.
    static void InitializeLevel();
    static void Retry();
    static void ResetManager();
    static void WinEvent();
    static void LoseEvent();
};

}  // namespace controller
