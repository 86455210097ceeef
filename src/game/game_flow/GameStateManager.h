#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/game_flow/IState.h"

namespace interaction {
class CheckPoint;
}

namespace controller {

// The checkpoint registry: revertible records of what changed in the level, the numbering of
// the level's coins, and the flag that lets one outcome through per attempt.
class GameStateManager {
  public:
    // Shared: a toggle button keeps its open record and registers it again on further presses.
    static inline std::vector<std::shared_ptr<IState>> status;
    static inline std::map<int, int> coinMap;
    static inline bool isEnded = false;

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
