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

    // The bitmap as last rendered (nullptr before the first draw).
    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    // Renders the bitmap for `pixelsPerUnit` screen pixels per canvas unit, if anything changed.
    void Refresh(const RectTransform& rectTransform, float pixelsPerUnit);

  private:
    TextRasterizer::Request rendered_;
    std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace engine
