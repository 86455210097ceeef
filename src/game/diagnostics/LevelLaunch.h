#pragma once

#include "engine/core/Component.h"
#include "game/shared/GameEnums.h"

namespace controller {

// Plays one level of the catalogue as soon as the scene starts, past the menus and the level's
// lock, the way the play button starts it: a designer's (and a solution's) way straight in.
class LevelLaunch : public engine::Component {
  public:
    Chapter chapter = Chapter::Alpha;
    int levelIndex = 0;  // from 0

    void Awake() override;
    void Start() override;
};

}  // namespace controller
