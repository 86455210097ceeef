#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

// The interface: lays out every active canvas, draws its elements into the overlay (children
// over their parents, in child order; canvases by sortingOrder) and sends this frame's touches
// to buttons. Add it after the input system, whose touches it reads at the start of the frame.
// The walk of the hierarchy that finds the canvases and their elements is kept until the
// scene's hierarchy changes; the layout is made again whenever rectangles are needed.
class UiSystem : public SceneSystem, public IOverlaySource {
  public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}

    void BeginFrame(Scene& scene) override;
    void Clear(Scene& /*scene*/) override { presses_.clear(); }
    void FillOverlay(DrawList2D& list) override;

    // The top-most raycast-target graphic under a screen point (pixels), or nullptr: whether a
    // touch there belongs to the interface.
    Graphic* Raycast(Vector2 screenPoint);

    struct Element {
        Graphic* graphic;
        RectTransform* rectTransform;
    };
    // Lays every canvas out and lists its enabled graphics in drawing order. The list holds
    // until the scene's hierarchy changes.
    const std::vector<Element>& Collect();

  private:
    // Something laid out: a canvas, or an element inside the rectangle of an earlier node.
    struct Node {
        Canvas* canvas;
        RectTransform* rectTransform;
        int parent;
    };
    // A canvas's nodes and elements, in the scene's order.
    struct CanvasEntry {
        Canvas* canvas;
        std::size_t firstElement;
        std::size_t endElement;
    };

    void Refresh();
    void Walk();
    void FindCanvases(GameObject& object);
    void AddObject(GameObject& object, int parent);
    void AddChildren(GameObject& object, int parent);
    void Layout();
    static Graphic* TopMost(const std::vector<Element>& elements, Vector2 screenPoint);
    void DispatchTouches();

    Scene& scene_;
    std::map<int, Handle<Button>> presses_;  // by finger: the button it went down on

    std::optional<std::uint64_t> walkedVersion_;  // the hierarchy the lists below were walked in
    std::vector<Node> nodes_;                     // in layout order (parents first)
    std::vector<Rect> rects_;                     // each node's rectangle, from the last layout
    std::vector<CanvasEntry> canvases_;
    std::vector<Element> sceneOrder_;  // elements, canvas after canvas in the scene's order
    std::vector<Canvas*> drawOrder_;   // the canvases, by sortingOrder, that elements_ follows
    std::vector<Element> elements_;    // in drawing order
};

}  // namespace engine
