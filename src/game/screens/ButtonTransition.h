#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Gradient;
class Image;
class RectTransform;
}  // namespace engine

namespace gui {

// Pops an element in (fading in while its scale overshoots and settles) and shrinks it away,
// in real time. Its button reacts only once it has fully arrived.
class ButtonTransition : public engine::Component {
  public:
    static constexpr float START_TIME = 0.0f;
    static constexpr float ANIMATION_TIME = 0.21f;

    float endAlpha = 1.0f;
    engine::Handle<engine::Image> overrideImage;
    engine::Handle<engine::Image> image;
    engine::Color baseColor;
    engine::Color tempColor;
    engine::Handle<engine::Gradient> gradient;
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Button> button;

    void Awake() override;
    void Start() override;
    void Show() { StartCoroutine(inTransition()); }
    void Hide() { StartCoroutine(outTransition()); }
    engine::Routine inTransition();
    engine::Routine outTransition();

  private:
    bool Complete() const;
    void Write(float alpha, float scale);
};

}  // namespace gui
