#include "engine/ui/Button.h"

#include <cstring>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !interactable)
        return;
    onClick.Invoke();
}

const Color& Button::TargetTint() const {
    static constexpr Color WHITE = Color::White();
    if (!interactable)
        return disabledColor;
    return pressed_ ? pressedColor : WHITE;
}

void Button::Start() {
    tint_ = TargetTint();
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetTint(tint_);
}

void Button::Update() {
    const Color& target = TargetTint();
    // Settled: its graphic shows it already. The same bits are the common case, and the
    // cheapest test; equal values in other bits (a zero of the other sign) are settled too.
    if (std::memcmp(&tint_, &target, sizeof(Color)) == 0 || tint_ == target)
        return;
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
