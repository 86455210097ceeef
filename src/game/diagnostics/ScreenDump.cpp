/*
 * Builds a JSON snapshot of the interface from the live scene. ScreenDump lays the interface out
 * first, then looks for the first shown page and the first shown popup, and hands the root of each
 * to Collect. Collect appends to the same two arrays for both, so entries of the popup follow
 * those of the page. Each entry pairs a path from PathOf with a box from ScreenRect.
 */
#include "game/diagnostics/ScreenDump.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageTransition.h"
#include "game/screens/PopUpSettings.h"

namespace game {

namespace {

using engine::Json;

// The object's path from its scene root, as an input script's press names it.
std::string PathOf(const engine::GameObject& object) {
    // Built from the leaf upwards, each parent's name going in front: Play under Menu under Canvas
    // becomes "Menu/Play", then "Canvas/Menu/Play".
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// [x, y, width, height] in screen pixels from the lower-left corner of the box that `area` (in
// the element's own space) covers on screen, to a hundredth of a pixel.
Json ScreenRect(const engine::Transform& t, const engine::Rect& area) {
    // Infinities of opposite sign let the first corner replace both bounds without a special case.
    engine::Vector2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    // All four corners are needed: once the element is rotated, any of them can be the leftmost or
    // the lowest.
    for (engine::Vector2 corner : {area.min, area.max, engine::Vector2(area.min.x, area.max.y),
                                   engine::Vector2(area.max.x, area.min.y)}) {
        engine::Vector2 at(t.TransformPoint(engine::Vector3(corner, 0)));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // For example 12.3456 becomes 1234.56, rounds to 1235 and comes out as 12.35.
    auto round = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    return Json::array({round(low.x), round(low.y), round(high.x - low.x), round(high.y - low.y)});
}

// The labels and buttons under a shown page or popup that are drawn and active.
void Collect(const gui::PageTransition* root, Json& labels, Json& buttons) {
    if (!root)
        return;
    for (engine::Text* text : root->gameObject().GetComponentsInChildren<engine::Text>()) {
        const auto* rect = text->GetComponent<engine::RectTransform>();
        if (!text->enabled() || text->text.empty() || !rect)
            continue;
        labels.push_back({{"path", PathOf(text->gameObject())},
                          {"text", text->text},
                          {"rect", ScreenRect(text->transform(), text->DrawnBox(*rect))}});
    }
    for (const engine::Button* button :
         root->gameObject().GetComponentsInChildren<engine::Button>()) {
        const engine::Text* caption = gui::CaptionOf(*button);
        const auto* rect = button->GetComponent<engine::RectTransform>();
        // Unlike a label, a button is never skipped here: a disabled one is listed with
        // interactable false, one without a caption with an empty string, and one without a
        // RectTransform with a null rect.
        buttons.push_back(
            {{"path", PathOf(button->gameObject())},
             {"caption", caption ? caption->text : std::string()},
             {"interactable", button->isActiveAndEnabled() && button->interactable},
             {"rect", rect ? ScreenRect(button->transform(), rect->rect()) : Json(nullptr)}});
    }
}

}  // namespace

Json ScreenDump(engine::Scene& scene) {
    engine::UiSystem(scene).Collect();  // the rectangles as the interface stands now
    Json page = nullptr;
    Json popup = {{"shown", false}};
    Json labels = Json::array();
    Json buttons = Json::array();
    for (const gui::PageType& entry : gui::PageLoader::Pages()) {
        // The null test keeps the first shown page: the name set here makes it fail for later
        // entries, so labels of two pages never mix.
        if (entry.IsShow() && page.is_null()) {
            page = std::string(engine::EnumName(entry.Name()));
            Collect(entry.transition.get(), labels, buttons);
        }
    }
    for (const gui::PopupType& entry : gui::PageLoader::Popups()) {
        if (!entry.IsShow())
            continue;
        const gui::PopUpSettings* settings = entry.Settings();
        // A popup without settings still counts as shown, with an empty title and no captions.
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
