#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/GameEnums.h"

namespace gui {

// Switches the interface's pages. For now it records the pages shown, in order (the headless
// runner reports them); the page transitions come with the screens.
class PageManager : public engine::Component {
  public:
    static inline engine::Handle<PageManager> _instance;
    static PageManager* Instance() { return _instance.get(); }

    std::vector<Page> shown;

    void Awake() override;
    void ShowPage(Page page);
    void ShowPage(int page) { ShowPage(static_cast<Page>(page)); }
};

}  // namespace gui
