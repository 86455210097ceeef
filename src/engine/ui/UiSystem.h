#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Button;
class Graphic;
class RectTransform;
class Scene;

// The interface: lays out every active canvas, draws its elements into the overlay (children
// over their parents, in child order; canvases by sortingOrder) and sends this frame's touches
// to buttons. Add it after the input system, whose touches it reads at the start of the frame.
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
    // Lays every canvas out and lists its enabled graphics in drawing order.
    std::vector<Element> Collect();

  private:
    static Graphic* TopMost(const std::vector<Element>& elements, Vector2 screenPoint);
    void DispatchTouches();

    Scene& scene_;
    std::map<int, Handle<Button>> presses_;  // by finger: the button it went down on
};

}  // namespace engine
