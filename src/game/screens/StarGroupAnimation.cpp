/*
 * Plays the star reveal as a coroutine: it first blanks the stars and both buttons, then brings
 * the earned stars in one at a time, and last enables one button, chosen by whether the chapter
 * has a further level. Arrive and Leave drive the ButtonTransition on each element, while the
 * Switch helpers turn single components on and off. Hiding stops the coroutine before it sends the
 * elements away.
 */
#include "game/screens/StarGroupAnimation.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Vibration.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/CameraManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/screens/ButtonTransition.h"
#include "game/shared/Util.h"

namespace gui {

namespace {

// Indexed by star, so its length caps the reveal at three even if Stars holds more.
constexpr std::array<SoundEffect, 3> STAR_SOUNDS = {SoundEffect::StarOne, SoundEffect::StarTwo,
                                                    SoundEffect::StarThree};

// Only the Image component is switched, not its object, so the ButtonTransition beside it can
// still be fetched and started. An empty handle or a missing Image is passed over.
void SwitchImage(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) {
        if (engine::Image* image = o->GetComponent<engine::Image>())
            image->SetEnabled(on);
    }
}

void SwitchButton(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) {
        if (engine::Button* button = o->GetComponent<engine::Button>())
            button->SetEnabled(on);
    }
}

// The element's arrival; false, with an error, when it cannot animate.
bool Arrive(const engine::Handle<engine::GameObject>& object, const char* what) {
    engine::GameObject* o = object.get();
    // An empty handle gives a null transition, so the test below stops before it would reach
    // through o.
    ButtonTransition* transition = o ? o->GetComponent<ButtonTransition>() : nullptr;
    if (!transition || !o->GetComponent<engine::Image>()) {
        engine::Log::Error(std::string("StarGroupAnimation: ") + what +
                           " needs an Image and a ButtonTransition");
        return false;
    }
    // inTransition has disabled this image, so it must be enabled again for the transition to be
    // seen.
    SwitchImage(object, true);
    transition->Show();
    return true;
}

void Leave(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) {
        if (ButtonTransition* transition = o->GetComponent<ButtonTransition>())
            transition->Hide();
    }
}

// Whether the level after this one belongs to the same chapter (always, in debug mode).
bool HasNextLevel() {
    const controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    if (loader && loader->isDebug)
        return true;
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    controller::LevelLoader* catalogue = controller::LevelLoader::Instance();
    const controller::LevelLoader::ChapterType* chapter =
        manager && catalogue ? catalogue->GetChapter(manager->ChapterIndex()) : nullptr;
    // The index counts from 0: with 20 levels, index 18 gives 19 < 20 and a next level, while
    // index 19 gives 20 < 20 and none. A missing manager, catalogue or chapter also counts as
    // none.
    return chapter && manager->LevelIndex() + 1 < chapter->LevelCount();
}

}  // namespace

void StarGroupAnimation::Show() {
    Show(controller::GameManager::stars);
}

engine::Routine StarGroupAnimation::inTransition(int star) {
    SwitchImage(nextButton, false);
    SwitchButton(nextButton, false);
    SwitchImage(chapterButton, false);
    SwitchButton(chapterButton, false);
    for (const auto& entry : Stars)
        SwitchImage(entry, false);
    // The first wait is 15 * 0.01 = 0.15 and the one between stars 45 * 0.01 = 0.45. With no stars
    // the loop is skipped and the button follows this wait.
    co_await player::Util::WaitForDeltaTime(START_STEP_DELAY * DELAY, true);
    for (int i = 0; i < star; ++i) {
        if (i >= static_cast<int>(Stars.size()) || i >= static_cast<int>(STAR_SOUNDS.size())) {
            engine::Log::Error("StarGroupAnimation: no star " + std::to_string(i + 1) +
                               " to reveal");
            co_return;
        }
        if (!Arrive(Stars[static_cast<std::size_t>(i)], "a star"))
            co_return;
        if (controller::AudioManager* audio = controller::AudioManager::Instance())
            audio->PlaySoundEffect(STAR_SOUNDS[static_cast<std::size_t>(i)]);
        // The jolt grows with each star and adds to what is already there: 10, 15, then 20.
        camera::CameraManager::cameraJigger += 10.0f + 5.0f * static_cast<float>(i);
        controller::Vibration::Vibrate(15);
        if (i + 1 < star)
            co_await player::Util::WaitForDeltaTime(STEP_DELAY * DELAY, true);
    }
    // With the stars in, the way on arrives and can be pressed at once, while it pops in.
    const engine::Handle<engine::GameObject>& next = HasNextLevel() ? nextButton : chapterButton;
    if (Arrive(next, HasNextLevel() ? "the next button" : "the chapter button"))
        SwitchButton(next, true);
}

void StarGroupAnimation::outTransition() {
    // Stopping comes first, or a reveal still under way could bring in another star after the
    // others were told to leave.
    StopAllCoroutines();
    int stars = controller::GameManager::stars;
    for (int i = 0; i < stars && i < static_cast<int>(Stars.size()); ++i)
        Leave(Stars[static_cast<std::size_t>(i)]);
    // Both buttons are told to leave, since which of them arrived is not recorded.
    Leave(nextButton);
    Leave(chapterButton);
}

}  // namespace gui
