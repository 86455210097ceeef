/*
 * Walks the canvases into one flat list of graphics in drawing order, laying out each rectangle on
 * the way. Drawing reads the list forwards and hit testing backwards, so the graphic seen on top
 * is the one touched. Touches are dispatched at the start of a frame, with presses_ carrying the
 * button held by each finger from one frame to the next.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Lays out the children of `object` (whose rectangle is `rect`) and lists their graphics.
void CollectChildren(GameObject& object, const Rect& rect, std::vector<UiSystem::Element>& out);

void CollectObject(GameObject& object, const Rect& parentRect,
                   std::vector<UiSystem::Element>& out) {
    // An inactive object ends the walk here, so its whole subtree is neither laid out, drawn nor
    // touched.
    if (!object.activeSelf())
        return;
    RectTransform* rectTransform = object.GetComponent<RectTransform>();
    if (!rectTransform) {
        CollectChildren(object, parentRect,
                        out);  // a plain object passes its parent's rectangle on
        return;
    }
    // The parent goes first: its children are laid out inside the rectangle computed here, and its
    // graphics must precede theirs in the list.
    rectTransform->Layout(parentRect);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled())
            out.push_back({graphic, rectTransform});
    }
    CollectChildren(object, rectTransform->rect(), out);
}

void CollectChildren(GameObject& object, const Rect& rect, std::vector<UiSystem::Element>& out) {
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        CollectObject(t.GetChild(i).gameObject(), rect, out);
}

bool InsideAnotherCanvas(const Canvas& canvas) {
    Transform* parent = canvas.transform().parent();
    // The search starts at the parent so that a canvas does not find itself. A nested canvas is
    // reached through the outer one's children; listing it as well would draw its elements twice.
    return parent && parent->gameObject().GetComponentInParent<Canvas>();
}

}  // namespace

std::vector<UiSystem::Element> UiSystem::Collect() {
    std::vector<Canvas*> canvases;
    for (GameObject* root : scene_.roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            if (canvas->enabled() && !InsideAnotherCanvas(*canvas))
                canvases.push_back(canvas);
        }
    }
    // Stable, so canvases with equal sortingOrder keep the order in which the scene walk found
    // them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<Element> elements;
    for (Canvas* canvas : canvases) {
        Rect rect = canvas->Layout();
        CollectChildren(canvas->gameObject(), rect, elements);
    }
    return elements;
}

void UiSystem::FillOverlay(DrawList2D& list) {
    for (const Element& e : Collect())
        e.graphic->Fill(list, *e.rectTransform);
}

Graphic* UiSystem::Raycast(Vector2 screenPoint) {
    return TopMost(Collect(), screenPoint);
}

Graphic* UiSystem::TopMost(const std::vector<Element>& elements, Vector2 screenPoint) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // Graphics that are not raycast targets are passed over, letting the touch reach what lies
        // behind them.
        if (it->graphic->raycastTarget && it->rectTransform->ContainsScreenPoint(screenPoint)) {
            return it->graphic;
        }
    }
    return nullptr;
}

void UiSystem::BeginFrame(Scene& /*scene*/) {
    DispatchTouches();
}

void UiSystem::DispatchTouches() {
    std::map<int, Handle<Button>> still;
    if (Input::touchCount() == 0 && presses_.empty())
        return;
    std::vector<Element> elements = Collect();
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        Graphic* hit = TopMost(elements, touch.position);
        // The hit may be a label or icon inside the button, hence the search upwards. A target
        // outside any button gives null and blocks buttons behind it.
        Button* under = hit ? hit->GetComponentInParent<Button>() : nullptr;
        if (touch.phase == TouchPhase::Began) {
            if (under) {
                under->SetPressed(true);
                still[touch.fingerId] = under;
            }
            // A finger that goes down off a button gets no entry, so sliding onto one later does
            // not press it.
            continue;
        }
        auto found = presses_.find(touch.fingerId);
        Button* pressed = found == presses_.end() ? nullptr : found->second.get();
        if (!pressed)
            continue;
        bool over = under == pressed;
        bool held = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
        if (held && over) {
            // Only a finger still on its own button is carried over. Sliding off drops the entry,
            // so sliding back does not press the button again.
            still[touch.fingerId] = pressed;
            continue;
        }
        pressed->SetPressed(false);  // released, cancelled or slid off
        // A cancelled touch, or one that ends elsewhere, releases the button without a click.
        if (touch.phase == TouchPhase::Ended && over)
            pressed->Press();
    }
    presses_ = std::move(still);
}

}  // namespace engine
