/*
 * Animates a finger by writing its scale, offsets and colour from a coroutine that repeats one
 * cycle while a flag holds. Start captures the resting offsets before the coroutine begins,
 * because every drop is computed from them. Update only clears the flag, which is read between
 * cycles.
 */
#include "game/screens/TutorialFingerAnimation.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/Util.h"

namespace gui {

void TutorialFingerAnimation::Start() {
    Capture();
    StartCoroutine(Animation());
}

void TutorialFingerAnimation::Capture() {
    rect = GetComponent<engine::RectTransform>();
    image = GetComponent<engine::Image>();
    if (engine::RectTransform* r = rect.get()) {
        originalMaxOffset = r->offsetMax();
        originalMinOffset = r->offsetMin();
    }
}

void TutorialFingerAnimation::Restore() {
    SetDrop(0);
    if (engine::Image* i = image.get())
        i->color = {1, 1, 1, 1};
    SetScale(1);
}

void TutorialFingerAnimation::Update() {
    if (engine::Input::touchCount() >= 2)
        continueAnimation = false;
}

void TutorialFingerAnimation::SetScale(float s) {
    transform().SetLocalScale({s, s, 1});
}

void TutorialFingerAnimation::SetDrop(float down) {
    if (engine::RectTransform* r = rect.get()) {
        // Both corners move by the same amount, so the rectangle shifts down without changing
        // size.
        r->SetOffsetMin(originalMinOffset - engine::Vector2(0, down));
        r->SetOffsetMax(originalMaxOffset - engine::Vector2(0, down));
    }
}

engine::Routine TutorialFingerAnimation::Animation() {
    while (continueAnimation)
        co_await Cycle();
}

engine::Routine TutorialFingerAnimation::Cycle() {
    // One value per rendered frame, so the gesture follows the frame rate.
    Restore();
    co_await player::Util::WaitForDeltaTime(0.25f, false);
    // The press shrinks the finger from 1 to 1 - 0.02 * 5 = 0.9, and the next loop brings it back
    // to 1.
    for (int i = 0; i <= 5; ++i) {
        co_await engine::EndOfFrame{};
        SetScale(1 - 0.02f * static_cast<float>(i));
    }
    for (int i = 5; i >= 0; --i) {
        co_await engine::EndOfFrame{};
        SetScale(1 - 0.02f * static_cast<float>(i));
    }
    co_await player::Util::WaitForDeltaTime(0.5f, false);
    // The pull takes 51 frames and ends 8 * 50 = 400 below the start.
    for (int i = 0; i <= 50; ++i) {
        co_await engine::EndOfFrame{};
        SetDrop(8.0f * static_cast<float>(i));
    }
    co_await player::Util::WaitForDeltaTime(0.25f, false);
    // The lift grows the finger to 1.2 while alpha falls to 1 - 0.05 * 20 = 0, so it stays
    // invisible through the last wait until Restore.
    for (int i = 0; i <= 20; ++i) {
        co_await engine::EndOfFrame{};
        SetScale(1 + 0.01f * static_cast<float>(i));
        if (engine::Image* img = image.get())
            img->color = {1, 1, 1, 1 - 0.05f * static_cast<float>(i)};
    }
    co_await player::Util::WaitForDeltaTime(3.0f, false);
}

}  // namespace gui
