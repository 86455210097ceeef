#include "game/piece/IndicatorController.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/piece/IndicatorArrowController.h"

namespace player {

void IndicatorController::Awake() {
    if (engine::GameObject* inner = indicatorInner.get()) {
        indicatorInnerImage = inner->GetComponent<engine::Image>();
        indicatorInnerRect = inner->GetComponent<engine::RectTransform>();
    }
    resolutionOffset = {engine::Screen::width * 0.5f, engine::Screen::height * 0.5f, 0};
}

// A canvas scale of 2 gives 0.5 units per pixel. With no canvas, or a scale of zero or less,
// pixels count as units, which also avoids a division by zero.
float IndicatorController::CanvasUnitsPerPixel() const {
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return scale > 0 ? 1.0f / scale : 1.0f;
}

void IndicatorController::Show(const engine::Vector3& position) {
    // The screen may have been resized since the indicator was created.
    resolutionOffset = {engine::Screen::width * 0.5f, engine::Screen::height * 0.5f, 0};
    engine::Vector3 v = (position - resolutionOffset) * CanvasUnitsPerPixel();
    if (IndicatorArrowController* arrows = indicator.get())
        arrows->Show(v);
    if (indicatorInnerImage)
        indicatorInnerImage->SetEnabled(true);
    // The edges lie 75 units either side of the touch: v.x = 100 gives 25 to 175.
    offsetMax = {v.x + 75, v.y + 75};
    offsetMin = {v.x - 75, v.y - 75};
    if (engine::RectTransform* knob = indicatorInnerRect.get()) {
        knob->SetOffsetMax(offsetMax);
        knob->SetOffsetMin(offsetMin);
    }
}

void IndicatorController::Refresh(float distance, const engine::Vector3& direction) {
    if (IndicatorArrowController* arrows = indicator.get())
        arrows->Refresh(direction);
    // The flick input measures the pull in the reference units of a default canvas; the
    // indicator's own canvas may scale differently (it keeps the whole reference on screen), so
    // the pull goes back to screen pixels and into this canvas's units, and the knob stays under
    // the finger on every screen shape.
    float toCanvas = engine::Canvas().scaleFactor() * CanvasUnitsPerPixel();
    engine::Vector2 m = engine::Vector2(direction.x, direction.y) * distance * toCanvas;
    if (engine::RectTransform* knob = indicatorInnerRect.get()) {
        knob->SetOffsetMax(offsetMax - m);
        knob->SetOffsetMin(offsetMin - m);
    }
}

void IndicatorController::Hide() {
    if (IndicatorArrowController* arrows = indicator.get())
        arrows->Hide();
    if (indicatorInnerImage)
        indicatorInnerImage->SetEnabled(false);
}

}  // namespace player
