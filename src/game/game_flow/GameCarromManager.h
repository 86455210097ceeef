#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/shared/Carrom.h"

namespace engine {
class Template;
}
namespace interaction {
class ACheckPoint;
}
namespace player {
class Player;
}

namespace controller {

// Everything GameCarromManager keeps for one run, created and reset as a whole.
struct GameCarromManagerState {
    std::shared_ptr<const engine::Template> carromTemplate;
    engine::Handle<engine::GameObject> carrom;  // the piece spawned last
    int carromIndex = 0;
    engine::Handle<engine::GameObject> indicatorInstance;
    std::vector<engine::Handle<player::Player>> carromStats;
    int moveLeft = 0;
};

// The queue of carroms that play from the current checkpoint, and the pieces spawned from it.
class GameCarromManager {
  public:
    using State = GameCarromManagerState;
    static inline State state;

    static inline std::shared_ptr<const engine::Template>& carromTemplate = state.carromTemplate;
    static inline engine::Handle<engine::GameObject>& carrom = state.carrom;
    static inline int& carromIndex = state.carromIndex;
    static inline engine::Handle<engine::GameObject>& indicatorInstance = state.indicatorInstance;
    static inline std::vector<engine::Handle<player::Player>>& carromStats = state.carromStats;
    static inline int& moveLeft = state.moveLeft;

    // The queue: the current checkpoint's own list (not a copy); null when there is none.
    static std::vector<Carrom>* carromData();

    static void SetCarrom(std::shared_ptr<const engine::Template> tmpl);
    static void UpdateCheckPoint(interaction::ACheckPoint& checkPoint);
    static void NextCarrom();
    static void UpdateCarromCount();
    static void AddCarrom();
    static void UseMove();
    static void Reset();
};

}  // namespace controller
