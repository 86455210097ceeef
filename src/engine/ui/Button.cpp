#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !interactable)
        return;
    onClick.Invoke();
}

Color Button::TargetTint() const {
    if (!interactable)
        return disabledColor;
    return pressed_ ? pressedColor : Color::White();
}

void Button::Start() {
    tint_ = TargetTint();
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetTint(tint_);
}

void Button::Update() {
    Color target = TargetTint();
    if (tint_ == target)
        return;  // settled: its graphic shows it already
    if (fadeDuration <= 0.0f) {
        tint_ = target;
    } else {
        // Each channel moves at a full range per fadeDuration.
        float step = Time::unscaledDeltaTime / fadeDuration;
        tint_ = {
            math::MoveTowards(tint_.r, target.r, step), math::MoveTowards(tint_.g, target.g, step),
            math::MoveTowards(tint_.b, target.b, step), math::MoveTowards(tint_.a, target.a, step)};
    }
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetTint(tint_);
}

}  // namespace engine
