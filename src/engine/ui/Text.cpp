/*
 * Draws a label as one bitmap quad. Fill finds the canvas scale, has Refresh bring the cached
 * bitmap up to date, then aligns it in the rectangle.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Refresh(const RectTransform& rectTransform, float pixelsPerUnit) {
    // Colour and vertical alignment stay out of the request, since they affect only the quad;
    // changing them costs no new rendering.
    TextRasterizer::Request request{
        text, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)), bold,
        wrapping ? static_cast<int>(rectTransform.rect().size().x * pixelsPerUnit) : 0,
        HorizontalFraction(alignment)};
    if (bitmap_ && request == rendered_)
        return;
    bitmap_ = TextRasterizer::Render(request);
    rendered_ = std::move(request);
}

void Text::Fill(DrawList2D& list, const RectTransform& rectTransform) {
    // Rendered at the canvas's scale; an element's own scale stretches the bitmap.
    const Canvas* canvas = GetComponentInParent<Canvas>();
    float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    Refresh(rectTransform, pixelsPerUnit);
    // Render returns a bitmap even on failure, so bitmap_ is set here and zero size means nothing
    // to draw.
    if (bitmap_->width == 0 || bitmap_->height == 0)
        return;

    const Rect& box = rectTransform.rect();
    // A 100-pixel bitmap at 2 pixels per unit is 50 units wide; centred in a 200-unit box it
    // starts 75 units in.
    Vector2 size = Vector2(bitmap_->width, bitmap_->height) / pixelsPerUnit;
    Vector2 fraction(HorizontalFraction(alignment), VerticalFraction(alignment));
    Vector2 low = box.min + (box.size() - size) * fraction;
    DrawItem2D item = MakeItem(rectTransform, {low, low + size});
    // Whole pixels keep glyphs sharp when the quad is not rotated.
    if (item.corners[0].y == item.corners[1].y) {
        Vector2 snap = glm::round(item.corners[0]) - item.corners[0];
        for (Vector2& corner : item.corners)
            corner += snap;
    }
    item.shape = Shape2D::Bitmap;
    item.bitmap = bitmap_;
    list.Add(item);
}

}  // namespace engine
