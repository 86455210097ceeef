#pragma once

#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"
#include "game/shared/GameEnums.h"

namespace engine {
class Button;
}

namespace gui {

// Fills the chapter page: a button per open chapter, and one for the first locked chapter that
// shows the stars it needs and opens once they are earned.
class ChapterButtonGenerator : public engine::Component {
  public:
    engine::TemplateRef chapterButton;

    void LoadChapter();
    void UnloadChapter();

  private:
    // Fills `button` for the chapter; false when it is locked (the last button of the page).
    static bool Fill(engine::GameObject& button, Chapter chapter, bool locked, int required);
    static void OpenOnPress(engine::Button& button, Chapter chapter);
};

}  // namespace gui
