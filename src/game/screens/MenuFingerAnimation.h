#pragma once

#include "game/screens/TutorialFingerAnimation.h"

namespace gui {

// The main menu's picture of a flick: the tutorial finger's gesture played `plays` times, then
// the finger rests at the gesture's start (so a still menu stops redrawing) until the page
// arrives again (`Replay`, from its arrival events) or a finger lands on the screen.
class MenuFingerAnimation : public TutorialFingerAnimation {
  public:
    int plays = 3;  // authored

    void Start() override;
    void Update() override;
    void Replay();
    bool IsResting() const { return started_ && !playing_; }

  private:
    engine::Routine Play();

    int playsLeft_ = 0;
    bool started_ = false;
    bool playing_ = false;
    bool touching_ = false;
};

}  // namespace gui
