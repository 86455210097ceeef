#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace gui {

// The win page's stars, revealed one by one with a sound, a camera jolt and a short vibration,
// then the button onwards: to the next level, or back to the chapters after a chapter's last.
class StarGroupAnimation : public engine::Component {
  public:
    static constexpr int START_STEP_DELAY = 15;
    static constexpr int STEP_DELAY = 45;
    static constexpr float DELAY = 0.01f;

    std::vector<engine::Handle<engine::GameObject>> Stars;
    engine::Handle<engine::GameObject> nextButton;
    engine::Handle<engine::GameObject> chapterButton;

    // Reveals the stars of this attempt.
    void Show();
    void Show(int starCount) { StartCoroutine(inTransition(starCount)); }
    void Hide() { outTransition(); }
    engine::Routine inTransition(int star);
    void outTransition();
};

}  // namespace gui
