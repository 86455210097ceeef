#include "game/screens/StartSplash.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/screens/TimedLoop.h"
#include "game/shared/Util.h"

namespace gui {

namespace {

const engine::Color CLEAR{0, 0, 0, 0};
const engine::Color BAND{0, 0, 0, 0.6f};
const engine::Color WHITE{1, 1, 1, 1};
constexpr float FADE = 0.25f;

// The splash belongs to a level being played: a level loaded behind the menus, or one left
// paused, shows none of it. A scene without the play flow shows it as asked.
bool LevelInPlay() {
    const controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    return !loader || loader->InPlay();
}

}  // namespace

void StartSplash::Splash(int count) {
    // A splash still under way would go on painting the same three objects, so it is stopped
    // before the new one starts.
    StopAllCoroutines();
    if (engine::Text* label = text.get())
        label->SetText("x" + std::to_string(count + 1));
    StartCoroutine(Animate());
}

void StartSplash::ClearColor() {
    SetColors(CLEAR, CLEAR);
}

void StartSplash::Paint(const engine::Color& band, const engine::Color& front) {
    if (LevelInPlay())
        SetColors(band, front);
    else
        ClearColor();
}

void StartSplash::SetColors(const engine::Color& band, const engine::Color& front) {
    if (engine::Image* b = background.get())
        b->color = band;
    if (engine::Image* i = icon.get())
        i->color = front;
    if (engine::Text* t = text.get())
        t->color = front;
}

engine::Routine StartSplash::Animate() {
    ClearColor();
    co_await player::Util::WaitForDeltaTime(START_DELAY, false);
    float elapsed = 0;
    co_await TimedLoop(
        FADE, false,
        [this](float f) {
            Paint(engine::math::Lerp(CLEAR, BAND, f), engine::math::Lerp(CLEAR, WHITE, f));
        },
        &elapsed);
    Paint(BAND, WHITE);
    // Held frame by frame, so that a level leaving play takes the splash with it.
    co_await TimedLoop(0.4f, false, [this](float) { Paint(BAND, WHITE); });
    elapsed -= FADE;  // the fade-in's overshoot carries into the fade-out
    co_await TimedLoop(
        FADE, false,
        [this](float f) {
            Paint(engine::math::Lerp(BAND, CLEAR, f), engine::math::Lerp(WHITE, CLEAR, f));
        },
        &elapsed);
    ClearColor();
}

}  // namespace gui
