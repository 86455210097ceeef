/*
 * Builds the screen-space quad that derived graphics complete with a shape. Corners pass through
 * the element's Transform, and the colour is the product of the graphic's colour, its tint and an
 * enabled Gradient's corner colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

DrawItem2D Graphic::MakeItem(const RectTransform& rectTransform, const Rect& area) const {
    const Transform& t = rectTransform.transform();
    auto at = [&](float x, float y) { return Vector2(t.TransformPoint(Vector3(x, y, 0))); };
    DrawItem2D item;
    // This corner order is the one CornerColor expects, so colors[i] belongs to corners[i];
    // reordering one alone would turn the gradient.
    item.corners[0] = at(area.min.x, area.min.y);
    item.corners[1] = at(area.max.x, area.min.y);
    item.corners[2] = at(area.max.x, area.max.y);
    item.corners[3] = at(area.min.x, area.max.y);
    Color base = Multiply(color, tint_);
    const Gradient* gradient = GetComponent<Gradient>();
    for (int i = 0; i < 4; ++i) {
        item.colors[i] =
            gradient && gradient->enabled() ? Multiply(base, gradient->CornerColor(i)) : base;
    }
    return item;
}

}  // namespace engine
