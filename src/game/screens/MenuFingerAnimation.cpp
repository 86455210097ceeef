/*
 * Plays the inherited gesture a set number of times, then restores the finger.
 */
#include "game/screens/MenuFingerAnimation.h"

#include "engine/input/Input.h"

namespace gui {

void MenuFingerAnimation::Start() {
    Capture();
    started_ = true;
    Replay();
}

void MenuFingerAnimation::Update() {
    const bool touching = engine::Input::touchCount() > 0;
    if (touching && !touching_)
        Replay();
    touching_ = touching;
}

void MenuFingerAnimation::Replay() {
    playsLeft_ = plays;
    // A running Play picks up the refilled count, so two never overlap. Before Start, only the
    // count is set.
    if (started_ && !playing_)
        StartCoroutine(Play());
}

engine::Routine MenuFingerAnimation::Play() {
    playing_ = true;
    while (playsLeft_ > 0) {
        --playsLeft_;
        co_await Cycle();
    }
    Restore();
    playing_ = false;
}

}  // namespace gui
