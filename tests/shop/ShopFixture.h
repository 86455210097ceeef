#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PopUpSettings.h"
#include "support/SceneFixture.h"

namespace testing_support {

// The page switchboard with the Normal popup and the coin page, as a shop page meets them, over
// a preference store that has just been given a new game (as at a first launch).
class ShopFixture : public SceneFixture {
  protected:
    ShopFixture() {
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        controller::SaveLoadManager::NewGame();
    }

    // `shopPage` holds the objects under test, on the page ShopExtraLife (refs start at
    // "Canvas/Shop/"). Buttons here are plain ones: the authored ones only react once their
    // page's arrival has shown them.
    void BuildShop(const std::string& shopPage) {
        auto result = Build(R"({"name": "shop", "objects": [
            {"name": "Services", "components": [{"type": "PageManager"},
              {"type": "PageLoader",
               "pages": [{"page": "ShopExtraLife", "show": true,
                          "transition": {"ref": "Canvas/Shop", "component": "PageTransition"}},
                         {"page": "ShopCoin",
                          "transition": {"ref": "Canvas/Coin", "component": "PageTransition"}}],
               "popups": [{"popup": "Normal",
                           "transition": {"ref": "Canvas/Popup", "component": "PageTransition"},
                           "settings": {"ref": "Canvas/Popup", "component": "PopUpSettings"}}]}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"prefab": "ui/page", "name": "Shop", "children": [)" +
                            shopPage + R"(]},
              {"prefab": "ui/page", "name": "Coin"},
              {"prefab": "ui/page", "name": "Popup",
               "components": [{"type": "PopUpSettings", "title": {"ref": "Canvas/Popup/Title"},
                               "buttons": [{"ref": "Canvas/Popup/Button"}]}],
               "children": [{"name": "Title", "components": [{"type": "RectTransform"},
                                                            {"type": "Text"}]},
                            {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Button"}],
                             "children": [{"name": "Label", "components": [
                               {"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        Step();
    }

    static gui::PopupType& Popup() { return *gui::PageLoader::GetPopup(::Popup::Normal); }
    static std::string PopupTitle() { return Popup().Settings()->TitleText(); }
    static std::vector<std::string> PopupCaptions() { return Popup().Settings()->Captions(); }
    void PressPopupButton() {
        Popup().Settings()->buttons.at(0)->Press();
        Step();
    }
    void Press(const std::string& path) {
        scene().Find(path)->GetComponent<engine::Button>()->Press();
        Step();
    }
    std::string TextOf(const std::string& path) {
        return scene().Find(path)->GetComponent<engine::Text>()->text;
    }
    static bool Shown(Page page) { return gui::PageLoader::GetPage(page)->IsShow(); }
    static engine::IPreferenceStore& Store() { return engine::Preferences::Store(); }
};

}  // namespace testing_support
