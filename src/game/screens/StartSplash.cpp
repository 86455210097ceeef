#include "game/screens/StartSplash.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shared/Util.h"

namespace gui {

namespace {

const engine::Color CLEAR{0, 0, 0, 0};
const engine::Color BAND{0, 0, 0, 0.6f};
const engine::Color WHITE{1, 1, 1, 1};
constexpr float FADE = 0.25f;

}  // namespace

void StartSplash::Splash(int count) {
    StopAllCoroutines();
    if (engine::Text* label = text.get())
        label->SetText("x" + std::to_string(count + 1));
    StartCoroutine(Animate());
}

void StartSplash::ClearColor() {
    if (background)
        background->color = CLEAR;
    if (icon)
        icon->color = CLEAR;
    if (text)
        text->color = CLEAR;
}

engine::Routine StartSplash::Animate() {
    auto paint = [this](const engine::Color& band, const engine::Color& front) {
        if (background)
            background->color = band;
        if (icon)
            icon->color = front;
        if (text)
            text->color = front;
    };
    ClearColor();
    co_await player::Util::WaitForDeltaTime(START_DELAY, false);
    float elapsed = 0;
    while (elapsed < FADE) {
        float t = elapsed / FADE;
        paint(engine::math::Lerp(CLEAR, BAND, t), engine::math::Lerp(CLEAR, WHITE, t));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    paint(BAND, WHITE);
    co_await player::Util::WaitForDeltaTime(0.4f, false);
    elapsed -= FADE;  // the fade-in's overshoot carries into the fade-out
    while (elapsed < FADE) {
        float t = elapsed / FADE;
        paint(engine::math::Lerp(BAND, CLEAR, t), engine::math::Lerp(WHITE, CLEAR, t));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    ClearColor();
}

}  // namespace gui
