#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/game_flow/Carrom.h"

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

// The queue of carroms that play from the current checkpoint, and the pieces spawned from it.
class GameCarromManager {
  public:
    static inline std::shared_ptr<const engine::Template> carromTemplate;
    static inline engine::Handle<engine::GameObject> carrom;  // the piece spawned last
    static inline int carromIndex = 0;
    static inline engine::Handle<engine::GameObject> indicatorInstance;
    static inline std::vector<engine::Handle<player::Player>> carromStats;
    static inline int moveLeft = 0;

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
