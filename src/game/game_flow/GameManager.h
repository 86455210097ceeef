#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}
namespace interaction {
class ACheckPoint;
}
class APowerUp;

namespace controller {

class GameLoader;

// What this attempt came to; reported by the headless runner and tests.
enum class AttemptOutcome { None, Won, Lost };

// The box the level's colliders fill, measured when the level is set up. A carrom more than
// FALL_MARGIN below its floor, or more than MARGIN outside it, has left the board for good.
struct LevelBounds {
    static constexpr float FALL_MARGIN = 1.0f;
    static constexpr float MARGIN = 10.0f;

    bool measured = false;  // nothing measured holds every point
    engine::Vector3 min{0, 0, 0};
    engine::Vector3 max{0, 0, 0};

    // Every collider under the root, triggers included, active or not.
    static LevelBounds Measure(const engine::Transform& root);
    bool Holds(const engine::Vector3& point) const;
};

// Everything GameManager keeps for one run, created and reset as a whole.
struct GameManagerState {
    AttemptOutcome outcome = AttemptOutcome::None;
    engine::Handle<GameLoader> gameLoader;
    engine::Handle<interaction::ACheckPoint> currentCheckPoint;
    int stars = 0;
    int coinsEarned = 0;  // what the last win credited, for its page
    std::vector<engine::Handle<APowerUp>> powerUps;
    bool trajectory = false;
    LevelBounds levelBounds;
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
    static inline int& coinsEarned = state.coinsEarned;
    static inline std::vector<engine::Handle<APowerUp>>& powerUps = state.powerUps;
    static inline bool& trajectory = state.trajectory;
    static inline LevelBounds& levelBounds = state.levelBounds;

    // Sets up the level just spawned (or, in debug mode, the one placed in the scene) and
    // spawns its first carrom.
    static void InitializeLevel();
    static void Retry();
    static void ResetManager();
    static void WinEvent();
    static void LoseEvent();
};

}  // namespace controller
