/*
 * Converts between canvas units and screen pixels. Layout takes its scale from scaleFactor, so the
 * rectangle it returns and the Transform it sets agree for the current screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 ||
        Screen::height <= 0) {
        return 1.0f;
    }
    float byWidth = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float byHeight = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    if (scaleMode == CanvasScaleMode::Expand)
        return std::exp2(std::min(byWidth, byHeight));
    float match = math::Clamp01(matchWidthOrHeight);
    // A screen twice the reference width at equal height gives logs 1 and 0; a match of 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Rect Canvas::Layout() {
    float scale = scaleFactor();
    Vector2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    Transform& t = transform();
    t.SetPosition(Vector3(screen * 0.5f, 0));
    t.SetRotation(math::IDENTITY);
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : math::ONE;
    // Dividing by the parent's scale cancels it, so a canvas unit spans the same pixels under a
    // scaled parent.
    t.SetLocalScale(Vector3(scale / parentScale.x, scale / parentScale.y, 1.0f / parentScale.z));
    Vector2 half = screen * (0.5f / scale);
    return {-half, half};
}

}  // namespace engine
