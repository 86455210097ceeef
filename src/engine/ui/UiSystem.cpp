/*
 * Turns the scene's hierarchy into flat lists, lays them out, draws them and routes touches to
 * buttons. Walk records nodes with parents before children, and graphics in scene order; Refresh
 * repeats it only when the hierarchy version changes and then arranges the graphics by canvas
 * order. Collect runs Refresh before Layout, because Layout works through the nodes the walk
 * found. Drawing reads the resulting list forwards and hit testing reads it backwards, so the
 * graphic drawn last is hit first.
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

void UiSystem::Walk() {
    nodes_.clear();
    canvases_.clear();
    sceneOrder_.clear();
    for (GameObject* root : scene_.roots())
        FindCanvases(*root);
    rects_.resize(nodes_.size());
    walkedVersion_ = scene_.hierarchyVersion();
}

// Depth first through the active objects: a canvas takes what is under it (a canvas inside
// another is laid out as an element of the outer one), so the walk goes no deeper there.
void UiSystem::FindCanvases(GameObject& object) {
    if (!object.activeInHierarchy())
        return;
    // The search ends at an object with a Canvas even if all of its canvases are disabled, so
    // nothing below it is listed. Several enabled canvases on one object each get their own
    // entries for the same children.
    if (object.GetComponent<Canvas>()) {
        for (Canvas* canvas : object.GetComponents<Canvas>()) {
            if (!canvas->enabled())
                continue;
            // The start is noted before the children are added, so the canvas owns the half-open
            // range [first, end) of sceneOrder_.
            const std::size_t first = sceneOrder_.size();
            const int node = static_cast<int>(nodes_.size());
            // The parent -1 is never used as an index, since Layout handles a node with a canvas
            // separately.
            nodes_.push_back({canvas, nullptr, -1});
            AddChildren(object, node);
            canvases_.push_back({canvas, first, sceneOrder_.size()});
        }
        return;
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        FindCanvases(t.GetChild(i).gameObject());
}

void UiSystem::AddObject(GameObject& object, int parent) {
    // Testing the object's own flag is enough: the walk arrives here only through active
    // ancestors.
    if (!object.activeSelf())
        return;
    RectTransform* rectTransform = object.GetComponent<RectTransform>();
    if (!rectTransform) {
        AddChildren(object, parent);  // a plain object passes its parent's rectangle on
        return;
    }
    // The index is taken and the node stored before the children are visited, which keeps every
    // parent ahead of its children for Layout.
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back({nullptr, rectTransform, parent});
    // An object's graphics are listed before those of its children, so the children are drawn on
    // top.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled())
            sceneOrder_.push_back({graphic, rectTransform});
    }
    AddChildren(object, node);
}

void UiSystem::AddChildren(GameObject& object, int parent) {
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        AddObject(t.GetChild(i).gameObject(), parent);
}

void UiSystem::Refresh() {
    const bool walked = walkedVersion_ != scene_.hierarchyVersion();
    if (walked)
        Walk();
    // A sortingOrder is a plain field: the order is checked every time, the lists kept.
    std::vector<const CanvasEntry*> sorted;
    sorted.reserve(canvases_.size());
    for (const CanvasEntry& entry : canvases_)
        sorted.push_back(&entry);
    // The sort must be stable so that canvases with equal sortingOrder keep the scene's order:
    // orders 5, 0, 5 give the second canvas, then the first, then the third.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CanvasEntry* a, const CanvasEntry* b) {
        return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    bool same = drawOrder_.size() == sorted.size() &&
                std::equal(sorted.begin(), sorted.end(), drawOrder_.begin(),
                           [](const CanvasEntry* e, const Canvas* c) { return e->canvas == c; });
    // After a walk the lists are rebuilt even if the canvases match, since the elements or their
    // ranges may have changed.
    if (same && !walked)
        return;
    drawOrder_.clear();
    elements_.clear();
    for (const CanvasEntry* entry : sorted) {
        drawOrder_.push_back(entry->canvas);
        elements_.insert(elements_.end(), sceneOrder_.begin() + entry->firstElement,
                         sceneOrder_.begin() + entry->endElement);
    }
}

void UiSystem::Layout() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (node.canvas) {
            rects_[i] = node.canvas->Layout();
        } else {
            // One forward pass suffices because the parent's rectangle was already computed in
            // this same loop.
            node.rectTransform->Layout(rects_[node.parent]);
            rects_[i] = node.rectTransform->rect();
        }
    }
}

const std::vector<UiSystem::Element>& UiSystem::Collect() {
    Refresh();
    Layout();
    return elements_;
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
        if (it->graphic->raycastTarget && it->rectTransform->ContainsScreenPoint(screenPoint)) {
            return it->graphic;
        }
    }
    return nullptr;
}

void UiSystem::BeginFrame(Scene& /*scene*/) {
    DispatchTouches();
}

// Follows each finger from the button it went down on until it lifts, is cancelled or slides off.
// A press needs the touch to end over that same button; sliding off releases it, and sliding back
// does not press it again.
void UiSystem::DispatchTouches() {
    std::map<int, Handle<Button>> still;
    if (Input::touchCount() == 0 && presses_.empty())
        return;
    // Only a touch that begins, or one that holds a button down, asks what is under it; the
    // interface is laid out for the first such touch of the frame, and again after a press
    // has changed the hierarchy.
    std::optional<std::uint64_t> laidOutIn;
    auto buttonUnder = [&](Vector2 point) -> Button* {
        // The empty optional differs from any version, so the first query always lays out; later
        // ones do so only if a button's action changed the hierarchy, which would make the listed
        // pointers stale.
        if (laidOutIn != scene_.hierarchyVersion()) {
            Collect();
            laidOutIn = scene_.hierarchyVersion();
        }
        Graphic* hit = TopMost(elements_, point);
        // The hit graphic may be a label or icon inside the button, so the button is looked for
        // upwards from it. A top-most graphic without a button gives nullptr and hides any button
        // behind it.
        return hit ? hit->GetComponentInParent<Button>() : nullptr;
    };
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            if (Button* under = buttonUnder(touch.position)) {
                under->SetPressed(true);
                still[touch.fingerId] = under;
            }
            continue;
        }
        auto found = presses_.find(touch.fingerId);
        Button* pressed = found == presses_.end() ? nullptr : found->second.get();
        if (!pressed)
            continue;
        // Worked out before the button is released or pressed, as either call may change what lies
        // under the finger.
        bool over = buttonUnder(touch.position) == pressed;
        bool held = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
        if (held && over) {
            still[touch.fingerId] = pressed;
            continue;
        }
        pressed->SetPressed(false);  // released, cancelled or slid off
        if (touch.phase == TouchPhase::Ended && over)
            pressed->Press();
    }
    // Only fingers carried over in this pass stay tracked; all others are forgotten.
    presses_ = std::move(still);
}

}  // namespace engine
