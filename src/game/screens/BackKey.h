#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "game/shared/GameEnums.h"

namespace engine {
class Button;
}

namespace gui {

// The button that the back key presses while a page is shown.
struct BackButton {
    Page page = Page::Mainmenu;
    engine::Handle<engine::Button> button;

    static void Describe(engine::FieldTable<BackButton>& fields);
};

// The back key (Escape, and the phone's back gesture, which arrives as the same key): it closes
// a popup that is up, presses the back button authored for the page shown (one page back; on
// the play page, pause), and on the main menu asks in the popup whether to quit. A button that
// cannot be pressed now (still arriving, or switched off) is not pressed.
class BackKey : public engine::Component {
  public:
    std::vector<BackButton> backButtons;
    std::string quitTitle = "Quit the game?";
    std::string quitCaption = "QUIT";

    void Update() override;
    // What one press of the back key does.
    void Back();
};

}  // namespace gui
