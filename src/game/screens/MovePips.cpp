#include "game/screens/MovePips.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/game_flow/GameCarromManager.h"

namespace gui {

namespace {

// The moves the active carrom started with (an extra move may have raised what is left above
// it); 0 while no carrom is in play.
int MovesOfActiveCarrom() {
    using controller::GameCarromManager;
    const std::vector<controller::Carrom>* queue = GameCarromManager::carromData();
    int index = GameCarromManager::carromIndex - 1;
    if (!queue || !GameCarromManager::carrom || index < 0 ||
        index >= static_cast<int>(queue->size()))
        return 0;
    return std::max((*queue)[static_cast<std::size_t>(index)].moveCount,
                    GameCarromManager::moveLeft);
}

}  // namespace

void MovePips::LateUpdate() {
    int moves = MovesOfActiveCarrom();
    int left = controller::GameCarromManager::moveLeft;
    for (std::size_t i = 0; i < pips.size(); ++i) {
        engine::Image* pip = pips[i].get();
        if (!pip)
            continue;
        int n = static_cast<int>(i);
        pip->SetEnabled(n < moves);
        pip->color = n < left ? litColor : spentColor;
    }
}

}  // namespace gui
