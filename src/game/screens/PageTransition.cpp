/*
 * Runs a page's arrival and leaving as coroutines that fade its gradient and move its rectangle on
 * or off the screen. Each raises its event along the way, so listeners can act at those moments.
 */
#include "game/screens/PageTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/TimedLoop.h"
#include "game/shared/Util.h"

namespace gui {

void PageTransition::Awake() {
    gradient = GetComponent<engine::Gradient>();
    rect = GetComponent<engine::RectTransform>();
}

bool PageTransition::Complete() const {
    if (!gradient || !rect) {
        engine::Log::Error("PageTransition on " + gameObject().name() + " needs a " +
                           (rect ? "Gradient" : "RectTransform") + " on its object");
        return false;
    }
    return true;
}

void PageTransition::SetAlpha(float alpha) {
    gradient->color1.a = alpha;
    gradient->color2.a = alpha;
}

void PageTransition::Place(float x) {
    // Equal offsets on both sides shift the rectangle without changing its width.
    rect->SetOffsetMin({x, 0});
    rect->SetOffsetMax({x, 0});
}

engine::Routine PageTransition::pageInTransition() {
    // As long as the fade out, so a page told to leave at the same moment has had its time before
    // this one is placed.
    co_await player::Util::WaitForDeltaTime(START_TIME, true);
    if (!Complete())
        co_return;
    Place(0);
    inTransition.Invoke();
    co_await TimedLoop(ANIMATION_TIME, true, [this](float f) {
        if (gradient)
            SetAlpha(engine::math::Lerp(0.0f, endAlpha, f));
    });
}

engine::Routine PageTransition::pageOutTransition() {
    // Raised before the check, so listeners hear of the leaving even when the page cannot fade.
    outTransition.Invoke();
    if (!Complete())
        co_return;
    co_await TimedLoop(ANIMATION_TIME, true, [this](float f) {
        if (gradient)
            SetAlpha(engine::math::Lerp(endAlpha, 0.0f, f));
    });
    if (rect)
        Place(HIDDEN_POSITION);
}

}  // namespace gui
