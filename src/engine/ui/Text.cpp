/*
 * Turns a label's string into a bitmap and places it in the element's rectangle. Drawing and
 * measuring both go through BitmapBox, which takes the canvas scale and calls Refresh, so the
 * bitmap and its ink bounds are current before either is read. Sizes come from the last layout, so
 * the RectTransform has to be laid out first.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The pixels with any coverage: columns [left, right) and rows [top, bottom) of the bitmap.
void FindInk(const Bitmap& bitmap, int& left, int& right, int& top, int& bottom) {
    // The bounds start inverted so that the first covered pixel sets all four; without one, left
    // stays >= right and all become 0.
    left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3] == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right)
        left = right = top = bottom = 0;
}

}  // namespace

void Text::Refresh(const RectTransform& rectTransform, float pixelsPerUnit) {
    // The font size is rounded (40 units at scale 1.26 give 50.4, so 50 pixels), while the
    // wrapping width is cut down to whole pixels so that it does not exceed the rectangle.
    // Vertical alignment is not part of the request: it moves the bitmap without a new render.
    TextRasterizer::Request request{
        text, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)), bold,
        wrapping ? static_cast<int>(rectTransform.rect().size().x * pixelsPerUnit) : 0,
        HorizontalFraction(alignment)};
    if (bitmap_ && request == rendered_)
        return;
    bitmap_ = TextRasterizer::Render(request);
    rendered_ = std::move(request);
    FindInk(*bitmap_, inkLeft_, inkRight_, inkTop_, inkBottom_);
}

Rect Text::BitmapBox(const RectTransform& rectTransform, float& pixelsPerUnit) {
    // Rendered at the canvas's scale; an element's own scale stretches the bitmap.
    const Canvas* canvas = GetComponentInParent<Canvas>();
    pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    Refresh(rectTransform, pixelsPerUnit);
    const Rect& box = rectTransform.rect();
    Vector2 size = Vector2(bitmap_->width, bitmap_->height) / pixelsPerUnit;
    Vector2 fraction(HorizontalFraction(alignment), VerticalFraction(alignment));
    // A 120x40 bitmap at scale 2 is 60x20 units; centred in a box from (-50, -50) to (50, 50) it
    // gets low = (-30, -10). Text larger than the box makes the difference negative and overhangs
    // it.
    Vector2 low = box.min + (box.size() - size) * fraction;
    return {low, low + size};
}

Rect Text::DrawnBox(const RectTransform& rectTransform) {
    float pixelsPerUnit = 1.0f;
    Rect whole = BitmapBox(rectTransform, pixelsPerUnit);
    // Ink rows count downwards while y grows upwards, so the ink is measured from the top-left
    // corner.
    Vector2 topLeft(whole.min.x, whole.max.y);
    return {topLeft + Vector2(inkLeft_, -inkBottom_) / pixelsPerUnit,
            topLeft + Vector2(inkRight_, -inkTop_) / pixelsPerUnit};
}

void Text::Fill(DrawList2D& list, const RectTransform& rectTransform) {
    float pixelsPerUnit = 1.0f;
    Rect drawn = BitmapBox(rectTransform, pixelsPerUnit);
    if (bitmap_->width == 0 || bitmap_->height == 0)
        return;
    DrawItem2D item = MakeItem(rectTransform, drawn);
    // Whole pixels keep glyphs sharp when the quad is not rotated.
    if (item.corners[0].y == item.corners[1].y) {
        // One shift for all corners keeps the size: a first corner at (10.3, 20.6) moves
        // everything by (-0.3, 0.4).
        Vector2 snap = glm::round(item.corners[0]) - item.corners[0];
        for (Vector2& corner : item.corners)
            corner += snap;
    }
    item.shape = Shape2D::Bitmap;
    item.bitmap = bitmap_;
    list.Add(item);
}

}  // namespace engine
