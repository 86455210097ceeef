#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of an interface element inside its parent's rectangle, in canvas units.
// The anchors are fractions of the parent's rectangle; the pivot is a fraction of the element's
// own rectangle. anchoredPosition places the pivot relative to the point between the anchors
// that the pivot selects; sizeDelta is the size beyond the distance between the anchors.
// offsetMin is the lower-left corner relative to the lower-left anchor and offsetMax the
// upper-right corner relative to the upper-right anchor; they are another view of the same
// values (so authored offsets need the pivot written before them). Local scale and rotation
// come from the object's Transform and apply about the pivot.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot); }
    // Each moves one corner and leaves the other where it is.
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Lays the element out inside its parent's rectangle (in the parent's space, the parent's
    // pivot at the origin) and places the Transform at the pivot. A move made through the
    // Transform since the last layout is kept, as a change of anchoredPosition.
    void Layout(const Rect& parentRect);
    // The element's rectangle in its own space, the pivot at the origin (as of the last layout).
    const Rect& rect() const { return rect_; }
    // The rectangle's corners in screen pixels: lower-left, lower-right, upper-right, upper-left.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Whether a screen point falls inside the (possibly rotated or scaled) rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;

  private:
    Rect rect_;
    std::optional<Vector2> placedAt_;  // the local position the last layout gave the Transform
};

}  // namespace engine
