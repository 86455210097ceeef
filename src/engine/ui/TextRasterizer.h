#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {

// Renders UTF-8 text with DejaVu Sans (SDL2_ttf) into a bitmap: white, with the glyph coverage
// in alpha, rows from the top down. Fonts are opened once per pixel size.
class TextRasterizer {
  public:
    struct Request {
        std::string text;
        int pixelSize = 16;
        bool bold = false;
        int wrapWidth = 0;       // pixels; 0 breaks lines only at '\n'
        float alignment = 0.0f;  // lines within the block: 0 left, 0.5 centre, 1 right
        bool operator==(const Request&) const = default;
    };

    // An empty bitmap for empty text, or (with an error logged once) when the font is missing.
    static std::shared_ptr<Bitmap> Render(const Request& request);
};

}  // namespace engine
