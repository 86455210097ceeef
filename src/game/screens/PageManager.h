#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/GameEnums.h"

namespace gui {

// The switchboard of the interface: one page shown at a time, popups over it. It also records
// every page asked for, in order (the state dump reports them).
class PageManager : public engine::Component {
  public:
    static inline engine::Handle<PageManager> _instance;
    static PageManager* Instance() { return _instance.get(); }

    std::vector<Page> shown;

    void Awake() override;
    // Every page leaves, then `page` arrives; a popup that is up stays up.
    void ShowPage(Page page);
    // The same for authored buttons; a number that is no page hides every page, with an error.
    void ShowPage(int page);
    // Every popup leaves; `popup` gets the title, captions and actions and arrives.
    void Popup(::Popup popup, const std::string& title,
               const std::vector<std::string>& buttonCaptions,
               const std::vector<std::function<void()>>& buttonFunctions);
    void HideAllPages();
    void HideAllPopups();
};

}  // namespace gui
