/*
 * Shows a level's tip and tutorial finger and takes both away at the first pull. Begin clears what
 * an earlier start left, shows what the current level asks for and arms untilPull. The tip then
 * ends either through the timed ShowTip routine or through Update noticing a drag, whichever comes
 * first.
 */
#include "game/screens/LevelIntro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/TouchInput.h"
#include "game/progress/LevelManager.h"
#include "game/screens/TimedLoop.h"
#include "game/shared/Util.h"

namespace gui {

namespace {

// True while a finger is down pulling the carrom.
bool Pulling() {
    controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    const auto* input = loader ? loader->GetComponent<player::TouchInput>() : nullptr;
    return input && input->dragged;
}

}  // namespace

void LevelIntro::Awake() {
    if (!_instance)
        _instance = this;
    // SetTipAlpha overwrites the band's alpha, so the authored value is kept as its full strength:
    // authored at 0.6, the band stands at 0.3 when the tip is half faded.
    if (const engine::Image* back = band.get())
        bandAlpha = back->color.a;
}

void LevelIntro::Update() {
    if (!untilPull || !Pulling())
        return;
    untilPull = false;
    RemoveFinger();
    // Ends a ShowTip that is still waiting or fading, so that two routines never write the alpha
    // in turn.
    StopAllCoroutines();
    StartCoroutine(FadeTip());
}

void LevelIntro::Begin() {
    // Routines stop before the tip is hidden; an old fade left running would switch it on again.
    StopAllCoroutines();
    HideTip();
    RemoveFinger();
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    const controller::LevelLoader::LevelType* level = manager ? manager->CurrentLevel() : nullptr;
    if (!level)
        return;
    if (!level->Tip().empty()) {
        if (engine::Text* label = tip.get())
            label->SetText(level->Tip());
        StartCoroutine(ShowTip());
    }
    if (level->IsTutorial() && finger)
        shownFinger = scene().Instantiate(*finger.get(), &transform());
    untilPull = !level->Tip().empty() || shownFinger;
}

engine::Routine LevelIntro::ShowTip() {
    SetTipAlpha(1);
    co_await player::Util::WaitForDeltaTime(TIP_SECONDS, false);
    co_await FadeTip();
}

engine::Routine LevelIntro::FadeTip() {
    const engine::Text* label = tip.get();
    float from = label && label->enabled() ? label->color.a : 0;  // a tip gone stays gone
    // Fading starts from the current alpha, so a pull during the timed fade causes no jump: from
    // 0.5, halfway through gives 0.25.
    co_await TimedLoop(FADE, false, [this, from](float f) { SetTipAlpha(from * (1 - f)); });
    HideTip();
}

void LevelIntro::SetTipAlpha(float alpha) {
    if (engine::Text* label = tip.get()) {
        label->SetEnabled(alpha > 0);
        label->color.a = alpha;
    }
    if (engine::Image* back = band.get()) {
        back->SetEnabled(alpha > 0);
        back->color.a = alpha * bandAlpha;
    }
}

void LevelIntro::HideTip() {
    SetTipAlpha(0);
}

void LevelIntro::RemoveFinger() {
    if (engine::GameObject* shown = shownFinger.get())
        scene().Destroy(*shown);
    shownFinger.Reset();
}

}  // namespace gui
