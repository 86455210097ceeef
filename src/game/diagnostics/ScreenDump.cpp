#include "game/diagnostics/ScreenDump.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageTransition.h"
#include "game/screens/PopUpSettings.h"

namespace game {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

namespace {

using engine::Json;

// The labels and buttons under a shown page or popup that are drawn and active.
void Collect(const gui::PageTransition* root, Json& labels, Json& buttons) {
    if (!root)
        return;
    for (const engine::Text* text : root->gameObject().GetComponentsInChildren<engine::Text>()) {
        if (text->enabled() && !text->text.empty())
            labels.push_back({{"path", PathOf(text->gameObject())}, {"text", text->text}});
    }
    for (const engine::Button* button :
         root->gameObject().GetComponentsInChildren<engine::Button>()) {
        const engine::Text* caption = gui::CaptionOf(*button);
        buttons.push_back({{"path", PathOf(button->gameObject())},
                           {"caption", caption ? caption->text : std::string()},
                           {"interactable", button->isActiveAndEnabled() && button->interactable}});
    }
}

}  // namespace

Json ScreenDump() {
    Json page = nullptr;
    Json popup = {{"shown", false}};
    Json labels = Json::array();
    Json buttons = Json::array();
    for (const gui::PageType& entry : gui::PageLoader::Pages()) {
        if (entry.IsShow() && page.is_null()) {
            page = std::string(engine::EnumName(entry.Name()));
            Collect(entry.transition.get(), labels, buttons);
        }
    }
    for (const gui::PopupType& entry : gui::PageLoader::Popups()) {
        if (!entry.IsShow())
            continue;
        const gui::PopUpSettings* settings = entry.Settings();
        popup = {{"shown", true},
                 {"name", std::string(engine::EnumName(entry.Name()))},
                 {"title", settings ? settings->TitleText() : std::string()},
                 {"captions", settings ? Json(settings->Captions()) : Json::array()}};
        Collect(entry.transition.get(), labels, buttons);
        break;
    }
    return {{"page", page}, {"popup", popup}, {"labels", labels}, {"buttons", buttons}};
}

}  // namespace game
