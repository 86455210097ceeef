#include "game/piece/MainMark.h"

#include "engine/core/GameObject.h"
#include "game/piece/Player.h"

namespace player {

// The queue marks a carrom as main when it spawns, after it is created and before it starts.
void MainMark::Start() {
    const bool main = player && player->isMain;
    if (engine::GameObject* object = mark.get())
        object->SetActive(main);
    if (engine::GameObject* object = otherMark.get())
        object->SetActive(!main);
}

}  // namespace player
