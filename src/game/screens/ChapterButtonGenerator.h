#pragma once

#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"
#include "game/shared/GameEnums.h"

namespace engine {
class Button;
}

namespace gui {

// Fills the chapter page: a button per open chapter, and one for the first locked chapter that
// shows the stars it needs and opens once they are earned. Opening it celebrates (the button
// pops in again with the unlock sound) and the next chapters' buttons arrive at once, up to
// the next locked one.
class ChapterButtonGenerator : public engine::Component {
  public:
    engine::TemplateRef chapterButton;

    void LoadChapter();
    void UnloadChapter();

  private:
    // Adds the buttons of the catalogue's chapters from index `first` on, up to and including
    // the first locked one, and starts their arrival.
    void AddButtons(std::size_t first);
    // Fills `button` for the chapter; false when it is locked (the last button of the page).
    bool Fill(engine::GameObject& button, Chapter chapter, bool locked, int required);
    static void OpenOnPress(engine::Button& button, Chapter chapter);
};

}  // namespace gui
