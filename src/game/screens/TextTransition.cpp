/*
 * Fades a label's alpha through TimedLoop in unscaled time, so the fades also run while game time
 * is slowed or stopped. Awake finds the label that both coroutines need; without one they log an
 * error and end.
 */
#include "game/screens/TextTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "game/screens/TimedLoop.h"
#include "game/shared/Util.h"

namespace gui {

void TextTransition::Awake() {
    text = GetComponent<engine::Text>();
}

void TextTransition::SetAlpha(float alpha) {
    if (engine::Text* label = text.get())
        label->color = {1, 1, 1, alpha};
}

engine::Routine TextTransition::inTransition() {
    if (!text) {
        engine::Log::Error("TextTransition on " + gameObject().name() + " needs a Text");
        co_return;
    }
    // Cleared before the wait, or a label already showing would stay up through the delay and then
    // vanish as the fade begins.
    SetAlpha(0);
    co_await player::Util::WaitForDeltaTime(START_TIME, true);
    co_await TimedLoop(ANIMATION_TIME, true,
                       [this](float f) { SetAlpha(engine::math::Lerp(0.0f, endAlpha, f)); });
}

engine::Routine TextTransition::outTransition() {
    if (!text) {
        engine::Log::Error("TextTransition on " + gameObject().name() + " needs a Text");
        co_return;
    }
    co_await TimedLoop(ANIMATION_TIME, true,
                       [this](float f) { SetAlpha(engine::math::Lerp(endAlpha, 0.0f, f)); });
}

}  // namespace gui
