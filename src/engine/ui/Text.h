#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

// A text label. fontSize is in canvas units; the text is rendered at the screen's pixel size
// for crisp glyphs, and rendered again only when the text, the pixel size, the wrapping width
// or the style change. With wrapping on, lines break to fit the rectangle's width.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrapping = true;
    bool bold = false;

    void SetText(const std::string& value) { text = value; }

    void Fill(DrawList2D& list, const RectTransform& rectTransform) override;

    // The box of the glyphs as drawn, in the element's own space (the pivot at the origin), at
    // the scale of its canvas: where the alignment puts the rendered lines inside (or beyond)
    // the rectangle, trimmed to the pixels the glyphs cover. Empty for no text.
    Rect DrawnBox(const RectTransform& rectTransform);

    // The bitmap as last rendered (nullptr before the first draw).
    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    // Renders the bitmap for `pixelsPerUnit` screen pixels per canvas unit, if anything changed.
    void Refresh(const RectTransform& rectTransform, float pixelsPerUnit);

  private:
    // The bitmap's place in the rectangle, refreshed for the canvas's scale.
    Rect BitmapBox(const RectTransform& rectTransform, float& pixelsPerUnit);

    TextRasterizer::Request rendered_;
    std::shared_ptr<Bitmap> bitmap_;
    int inkLeft_ = 0, inkRight_ = 0, inkTop_ = 0, inkBottom_ = 0;  // bitmap pixels, rows down
};

}  // namespace engine
