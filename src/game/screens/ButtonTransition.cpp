/*
 * Animates an element's alpha and scale in coroutines. Awake gathers the component handles and the
 * image's colour, and Start disables the button, which inTransition enables at its end and
 * outTransition disables at its beginning. Both animations draw through Write, which fades the
 * gradient if there is one and otherwise the image.
 */
#include "game/screens/ButtonTransition.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/TimedLoop.h"
#include "game/shared/Util.h"

namespace gui {

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;

void SwitchButton(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get())
        b->SetEnabled(on);
}

}  // namespace

void ButtonTransition::Awake() {
    gradient = GetComponent<engine::Gradient>();
    image = overrideImage ? overrideImage.get() : GetComponent<engine::Image>();
    rect = GetComponent<engine::RectTransform>();
    button = GetComponent<engine::Button>();
    if (engine::Image* i = image.get())
        baseColor = i->color;
}

void ButtonTransition::Start() {
    SwitchButton(button, false);
}

bool ButtonTransition::Complete() const {
    if (!image || !rect) {
        // With both missing, the message names the Image.
        engine::Log::Error("ButtonTransition on " + gameObject().name() + " needs an " +
                           (image ? "RectTransform" : "Image"));
        return false;
    }
    return true;
}

void ButtonTransition::Write(float alpha, float scale) {
    if (engine::Gradient* g = gradient.get()) {
        g->color1.a = alpha;
        g->color2.a = alpha;
    } else if (engine::Image* i = image.get()) {
        // Only alpha varies here; the other channels come from tempColor, which both transitions
        // take from the image before their loop.
        i->color = {tempColor.r, tempColor.g, tempColor.b, alpha};
    }
    transform().SetLocalScale({scale, scale, 1});
}

engine::Routine ButtonTransition::inTransition() {
    if (!Complete())
        co_return;
    if (engine::Gradient* g = gradient.get()) {
        g->color1.a = 0;
        g->color2.a = 0;
    } else {
        image->color = baseColor;
    }
    transform().SetLocalScale({0, 0, 1});
    co_await player::Util::WaitForDeltaTime(START_TIME, true);
    if (engine::Image* i = image.get())
        tempColor = i->color;
    co_await TimedLoop(ANIMATION_TIME, true, [this](float f) {
        float angle = engine::math::Lerp(0.0f, 180.0f, f) * DEG_TO_RAD;
        // The scale is 0.8 at f = 0, 1.1 at f = 0.5 (0.1 + 0.8 + 0.2) and 1.0 at f = 1, where the
        // sine is back at zero.
        float s = engine::math::Lerp(0.0f, 0.2f, f) + 0.8f + 0.2f * std::sin(angle);
        Write(engine::math::Lerp(0.0f, endAlpha, f), s);
    });
    SwitchButton(button, true);
}

engine::Routine ButtonTransition::outTransition() {
    // Disabled ahead of the Complete check, so the button stops reacting even if nothing can be
    // animated.
    SwitchButton(button, false);
    if (!Complete())
        co_return;
    tempColor = image->color;
    co_await TimedLoop(ANIMATION_TIME, true, [this](float f) {
        float angle = engine::math::Lerp(180.0f, 0.0f, f) * DEG_TO_RAD;
        // The arrival curve run backwards: 1.0 at the start, 1.1 halfway and 0.8 at the end. The
        // scale does not reach zero, so it is the alpha falling to 0 that hides the element.
        float s = engine::math::Lerp(0.2f, 0.0f, f) + 0.8f + 0.2f * std::sin(angle);
        Write(engine::math::Lerp(endAlpha, 0.0f, f), s);
    });
}

}  // namespace gui
