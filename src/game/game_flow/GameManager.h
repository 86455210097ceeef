#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace interaction {
class ACheckPoint;
}
class APowerUp;

namespace controller {

class GameLoader;

// What this attempt came to; reported by the headless runner and tests.
enum class AttemptOutcome { None, Won, Lost };

// Everything GameManager keeps for one run, created and reset as a whole.
struct GameManagerState {
    AttemptOutcome outcome = AttemptOutcome::None;
    engine::Handle<GameLoader> gameLoader;
    engine::Handle<interaction::ACheckPoint> currentCheckPoint;
    int stars = 0;
    std::vector<engine::Handle<APowerUp>> powerUps;
    bool trajectory = false;
};

// The shared state of one attempt at a level, and its outcomes.
class GameManager {
  public:
    using Outcome = AttemptOutcome;
    using State = GameManagerState;
    static inline State state;

    static inline Outcome& outcome = state.outcome;
    static inline engine::Handle<GameLoader>& gameLoader = state.gameLoader;
    static inline engine::Handle<interaction::ACheckPoint>& currentCheckPoint =
        state.currentCheckPoint;
    static inline int& stars = state.stars;
    static inline std::vector<engine::Handle<APowerUp>>& powerUps = state.powerUps;
    static inline bool& trajectory = state.trajectory;

    // Sets up the level just spawned (or, in debug mode, the one placed in the scene) and
    // spawns its first carrom.
    static void InitializeLevel();
    static void Retry();
    static void ResetManager();
    static void WinEvent();
    static void LoseEvent();
};

}  // namespace controller
