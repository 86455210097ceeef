/*
 * Adds screen positions of the floor, the play page's elements and the pull to a state dump.
 * AddViewDump collects the laid-out interface elements once, then Board projects the floor through
 * the main camera, Hud groups the collected elements by child of the play page, and Pull reads the
 * touch input and its indicator. Board and Hud both grow a ScreenBox point by point and turn it
 * into JSON at the end. The layout has to come first, because Hud and Pull read corners that it
 * settles.
 */
#include "game/diagnostics/ViewDump.h"
#include "game/diagnostics/ScreenDump.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/IndicatorController.h"
#include "game/piece/TouchInput.h"
#include "game/progress/LevelManager.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageTransition.h"

namespace game {

namespace {

using engine::Json;
using engine::Vector2;

// The layer the levels' floors are on.
constexpr int FLOOR_LAYER = 10;

// A box on the screen grown point by point.
struct ScreenBox {
    // The bounds start inverted, so the first point added becomes both min and max.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool empty = true;

    void Add(Vector2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
        empty = false;
    }
    Json ToJson() const {
        // Without this test the inverted starting bounds would be written out as a rectangle. With
        // points (10, 40) and (30, 20) the result is [10, 20, 20, 20].
        if (empty)
            return nullptr;
        return Json::array({min.x, min.y, max.x - min.x, max.y - min.y});
    }
};

Json Point(Vector2 p) {
    return Json::array({p.x, p.y});
}

// The floor's drawn boxes: the corners of every floor piece of the level, seen by the camera.
Json Board(const engine::Camera* camera) {
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    const engine::GameObject* level = manager ? manager->LoadedLevel() : nullptr;
    if (!camera || !level)
        return nullptr;
    ScreenBox box;
    for (const engine::MeshRenderer* mesh :
         level->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::GameObject& piece = mesh->gameObject();
        if (piece.layer() != FLOOR_LAYER || !mesh->enabled())
            continue;
        // The eight corners of a unit cube centred on the piece's origin, which the transform then
        // scales, turns and moves. A piece scaled to 4 along x reaches 2 to either side of its
        // centre.
        for (float x : {-0.5f, 0.5f}) {
            for (float y : {-0.5f, 0.5f}) {
                for (float z : {-0.5f, 0.5f}) {
                    engine::Vector3 p =
                        camera->WorldToScreenPoint(piece.transform().TransformPoint({x, y, z}));
                    // Only corners in front of the camera count; one behind it has no meaningful
                    // place on the screen and would stretch the box.
                    if (p.z > 0)
                        box.Add({p.x, p.y});
                }
            }
        }
    }
    return box.ToJson();
}

// The play page's elements as drawn: per child of the page, the box around what it draws.
Json Hud(const std::vector<engine::UiSystem::Element>& drawn) {
    Json hud = Json::array();
    const gui::PageTransition* page = nullptr;
    for (const gui::PageType& entry : gui::PageLoader::Pages()) {
        if (entry.Name() == Page::Play && entry.IsShow())
            page = entry.transition.get();
    }
    // With the play page not shown the result is an empty array, not null.
    if (!page)
        return hud;
    const engine::Transform& root = page->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        const engine::Transform& element = root.GetChild(i);
        ScreenBox box;
        // Each drawn graphic is tested against this child, so everything nested below it is merged
        // into one box under the child's path.
        for (const engine::UiSystem::Element& e : drawn) {
            const engine::Graphic& graphic = *e.graphic;
            // A fully transparent graphic is still among the collected elements but shows nothing,
            // so it must not widen the box. The same goes for a text with no characters below.
            if (graphic.color.a <= 0 || !graphic.transform().IsChildOf(element))
                continue;
            if (const auto* text = dynamic_cast<const engine::Text*>(&graphic);
                text && text->text.empty())
                continue;
            std::array<Vector2, 4> corners = e.rectTransform->GetWorldCorners();
            // An element scaled to nothing (a closed drawer) is not drawn.
            if (corners[0] == corners[2])
                continue;
            for (Vector2 corner : corners)
                box.Add(corner);
        }
        // A child that draws nothing at the moment is left out instead of being listed with a null
        // rect.
        if (!box.empty)
            hud.push_back({{"path", PathOf(element.gameObject())}, {"rect", box.ToJson()}});
    }
    return hud;
}

// The pull on show: where the finger went down and where the knob is.
void Pull(Json& view) {
    // Both keys are set before any early return, so a reader of the dump finds them even when
    // there is no pull.
    view["touchStart"] = nullptr;
    view["knob"] = nullptr;
    const controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    const auto* input = loader ? loader->GetComponent<player::TouchInput>() : nullptr;
    const player::IndicatorController* indicator = input ? input->indicator.get() : nullptr;
    if (!input || !input->dragged || !indicator)
        return;
    view["touchStart"] = Point({input->lastPosition.x, input->lastPosition.y});
    const engine::Image* image = indicator->indicatorInnerImage.get();
    const engine::RectTransform* knob = indicator->indicatorInnerRect.get();
    // From here on touchStart is already filled in, so a pull whose knob is not drawn reports its
    // start and a null knob.
    if (!image || !image->enabled() || !knob)
        return;
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre even if the knob is
    // rotated: (100, 40) and (140, 80) give (120, 60).
    std::array<Vector2, 4> corners = knob->GetWorldCorners();
    view["knob"] = Point((corners[0] + corners[2]) * 0.5f);
}

}  // namespace

void AddViewDump(Json& dump, const engine::Scene& scene) {
    // Laid out now: headless, nothing else may have since the last pull moved the knob.
    engine::UiSystem* ui = scene.GetSystem<engine::UiSystem>();
    // Stays empty when the scene has no UiSystem, which leaves hud an empty array while the board
    // is still measured.
    std::vector<engine::UiSystem::Element> drawn;
    if (ui)
        drawn = ui->Collect();
    Json view = {{"board", Board(engine::Camera::main())}, {"hud", Hud(drawn)}};
    Pull(view);
    dump["view"] = view;
}

}  // namespace game
