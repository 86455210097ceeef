/*
 * Writes the state of a scene's keys, trigger buttons, blowers and polars into an existing JSON
 * dump. AddSwitchesDump calls one helper per kind; each gathers its components through All and
 * turns them into an array of objects in the same order. The helpers only read, and keep nothing
 * between calls.
 */
#include "game/diagnostics/SwitchesDump.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/level_objects/Blower.h"
#include "game/level_objects/ElectricLine.h"
#include "game/level_objects/KeyUnlockEvent.h"
#include "game/level_objects/Polar.h"
#include "game/level_objects/TriggerButton.h"
#include "game/level_objects/WindArea.h"

namespace game {

namespace {

using engine::Json;

Json Vec(const engine::Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

// Every component of type T in the scene, inactive objects included, in scene order.
template <class T>
std::vector<T*> All(const engine::Scene& scene) {
    std::vector<T*> out;
    // Roots are visited in turn and each subtree is appended whole, so the order is stable as long
    // as the hierarchy is. The `true` matters to Keys, which reports inactive objects.
    for (const engine::GameObject* root : scene.roots()) {
        for (T* item : root->GetComponentsInChildren<T>(true))
            out.push_back(item);
    }
    return out;
}

std::string ColourName(const engine::Color& c) {
    using interaction::TriggerButton;
    // The tests run from top to bottom and the first match wins. A colour equal to none of the
    // three constants is reported as "authored".
    if (c == TriggerButton::CLICK_OFF)
        return "red";
    if (c == TriggerButton::HIT_OFF)
        return "yellow";
    if (c == TriggerButton::ON)
        return "green";
    return "authored";
}

Json Keys(const engine::Scene& scene) {
    Json out = Json::array();
    for (const interaction::KeyUnlockEvent* key : All<interaction::KeyUnlockEvent>(scene)) {
        // A key counts as taken once its own object is inactive, so a search that skipped inactive
        // objects would drop exactly the taken ones.
        out.push_back(
            {{"name", key->gameObject().name()}, {"taken", !key->gameObject().activeSelf()}});
    }
    return out;
}

Json Buttons(const engine::Scene& scene) {
    Json out = Json::array();
    for (const interaction::TriggerButton* button : All<interaction::TriggerButton>(scene)) {
        // Both `on` and `colour` come from this one colour, so they cannot disagree: `on` is true
        // exactly when the colour equals TriggerButton::ON.
        const engine::Color c = button->color();
        out.push_back({{"name", button->gameObject().name()},
                       {"on", c == interaction::TriggerButton::ON},
                       {"colour", ColourName(c)},
                       {"canClick", button->canClick},
                       {"canHit", button->canHit}});
    }
    return out;
}

Json Blowers(const engine::Scene& scene) {
    Json out = Json::array();
    for (const interaction::Blower* blower : All<interaction::Blower>(scene)) {
        Json entry = {{"name", blower->gameObject().name()},
                      {"on", blower->triggered},
                      {"windLength", blower->windLength},
                      {"locked", blower->locked},
                      {"currentSequence", blower->currentSequence},
                      {"currentTime", blower->currentTime},
                      {"position", Vec(blower->transform().position())}};
        // `windCentre` and `inside` are present only while their handles resolve. A reader must
        // allow for missing keys; `inside` is a count of the players in the wind area, not a list.
        if (const engine::GameObject* volume = blower->windAreaInstance.get())
            entry["windCentre"] = Vec(volume->transform().position());
        if (const interaction::WindArea* wind = blower->wind.get())
            entry["inside"] = wind->players.size();
        out.push_back(std::move(entry));
    }
    return out;
}

Json Polars(const engine::Scene& scene) {
    Json out = Json::array();
    for (const interaction::Polar* polar : All<interaction::Polar>(scene)) {
        Json lines = Json::array();
        for (const auto& handle : polar->electricLineInstances) {
            const interaction::ElectricLine* line = handle.get();
            // Empty handles and inactive lines are left out. With three handles, one empty and one
            // inactive, `lines` holds a single pair of start and end points, so its length is the
            // number of active lines.
            if (!line || !line->gameObject().activeSelf())
                continue;
            lines.push_back(Json::array({Vec(line->startPosition), Vec(line->endPosition)}));
        }
        out.push_back({{"name", polar->gameObject().name()},
                       {"live", polar->triggered},
                       {"position", Vec(polar->transform().position())},
                       {"lines", lines}});
    }
    return out;
}

}  // namespace

void AddSwitchesDump(Json& dump, const engine::Scene& scene) {
    dump["keys"] = Keys(scene);
    dump["triggerButtons"] = Buttons(scene);
    dump["blowers"] = Blowers(scene);
    dump["polars"] = Polars(scene);
}

}  // namespace game
