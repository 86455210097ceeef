/*
 * Resolves an element's anchors, offsets and pivot into a rectangle and a Transform position. The
 * setters change only the stored values, which take effect at the next Layout; the corner and hit
 * tests read the rectangle Layout left.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

namespace engine {

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 change = value - offsetMin();
    // With pivot 0.5, a change of 10 shrinks the size by 10 and moves the pivot by 5, so offsetMax
    // stays put.
    sizeDelta -= change;
    anchoredPosition += change * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Layout(const Rect& parentRect) {
    Vector3 local = transform().localPosition();
    if (placedAt_ && Vector2(local) != *placedAt_)
        anchoredPosition += Vector2(local) - *placedAt_;

    Vector2 lowAnchor = parentRect.min + parentRect.size() * anchorMin;
    Vector2 highAnchor = parentRect.min + parentRect.size() * anchorMax;
    Vector2 size = highAnchor - lowAnchor + sizeDelta;
    // Example on one axis: parent -100 to 100, anchors 0 and 1, sizeDelta -20, pivot 0.5 give size
    // 180, pivotAt 0 and a rectangle from -90 to 90.
    Vector2 pivotAt = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    rect_ = {-size * pivot, size * (Vector2(1, 1) - pivot)};

    transform().SetLocalPosition(Vector3(pivotAt, local.z));
    placedAt_ = pivotAt;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Transform& t = transform();
    auto at = [&](float x, float y) { return Vector2(t.TransformPoint(Vector3(x, y, 0))); };
    return {at(rect_.min.x, rect_.min.y), at(rect_.max.x, rect_.min.y),
            at(rect_.max.x, rect_.max.y), at(rect_.min.x, rect_.max.y)};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector3 local = transform().InverseTransformPoint(Vector3(screenPoint, 0));
    return rect_.Contains(Vector2(local));
}

}  // namespace engine
