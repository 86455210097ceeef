#pragma once

#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"

namespace gui {

// Fills the level page with the chosen chapter's levels, four to a row: each open level shows
// its number and stars and plays on a press; a locked one shows a padlock.
class LevelButtonGenerator : public engine::Component {
  public:
    static constexpr int ROW_NUMBER = 4;

    engine::TemplateRef buttonRow;
    engine::TemplateRef levelButton;

    void LoadLevel();
    void UnloadLevel();
};

}  // namespace gui
