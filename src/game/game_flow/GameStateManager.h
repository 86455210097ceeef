#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/shared/IState.h"

namespace interaction {
class CheckPoint;
}

namespace controller {

// Everything GameStateManager keeps for one run, created and reset as a whole.
struct GameStateManagerState {
    // Shared: a toggle button keeps its open record and registers it again on further
    // presses.
    std::vector<std::shared_ptr<IState>> status;
    std::map<int, int> coinMap;
    bool isEnded = false;
};

// The checkpoint registry: revertible records of what changed in the level, the numbering of
// the level's coins, and the flag that lets one outcome through per attempt.
class GameStateManager {
  public:
    using State = GameStateManagerState;
    static inline State state;

    static inline std::vector<std::shared_ptr<IState>>& status = state.status;
    static inline std::map<int, int>& coinMap = state.coinMap;
    static inline bool& isEnded = state.isEnded;

    static void StatRegister(std::shared_ptr<IState> state);
    static void StatRevert();
    static void StatUpdate();
    static void StatFinal();
    static void Reset();
    static void MapCoin(int id);
    static int CoinMapGet(int id);
    // The first call per attempt switches game input off and returns true; later calls false.
    static bool Ended();
    static void SetCheckpoint(interaction::CheckPoint& checkPoint);

  private:
    static void RemoveRemovable();
};

}  // namespace controller
