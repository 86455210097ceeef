#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace gui {

// Fades a label in after a short delay, or out, in real time; the label is drawn white.
class TextTransition : public engine::Component {
  public:
    static constexpr float START_TIME = 0.21f;
    static constexpr float ANIMATION_TIME = 0.21f;

    float endAlpha = 1.0f;
    engine::Handle<engine::Text> text;

    void Awake() override;
    void Show() { StartCoroutine(inTransition()); }
    void Hide() { StartCoroutine(outTransition()); }
    engine::Routine inTransition();
    engine::Routine outTransition();

  private:
    void SetAlpha(float alpha);
};

}  // namespace gui
