#include "game/screens/PageManager.h"

namespace gui {

void PageManager::Awake() {
    if (!_instance)
        _instance = this;
}

void PageManager::ShowPage(Page page) {
    shown.push_back(page);
}

}  // namespace gui
