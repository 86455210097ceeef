#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class CanvasScaleMode { ScaleWithScreenSize, Expand, ConstantPixelSize };

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::pair<std::string_view, CanvasScaleMode> values[] = {
        {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
        {"Expand", CanvasScaleMode::Expand},
        {"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
    };
};

// The root of an interface drawn over the 3D scene, in screen pixels. Elements are authored in
// reference pixels (a 1080 x 1920 portrait screen); the canvas scales them to the real screen
// by blending the width and height ratios in log space: matchWidthOrHeight 0 fits the width,
// 1 the height, 0.5 (the default) takes their geometric mean. Expand takes the smaller ratio, so
// the whole reference rectangle fits on every screen shape and the canvas grows beyond it along
// the longer side (a narrow phone gets more height, a landscape window more width). With
// ConstantPixelSize, a canvas
// unit is pixelsPerUnit screen pixels whatever the screen's size. Canvases with a higher
// sortingOrder draw over lower ones; equal ones keep scene order. The canvas draws its
// children; graphics on the canvas's own object are not drawn.
class Canvas : public Component {
  public:
    Vector2 referenceResolution{1080, 1920};
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float matchWidthOrHeight = 0.5f;
    float pixelsPerUnit = 1.0f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // Places the canvas's Transform over the screen (origin at its centre, scaled by
    // scaleFactor) and returns its rectangle in canvas units, centred on the origin.
    Rect Layout();
};

}  // namespace engine
