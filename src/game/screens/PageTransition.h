#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventList.h"

namespace engine {
class Gradient;
class RectTransform;
}  // namespace engine

namespace gui {

// Brings a page or popup on and off the screen: an arriving page waits for the leaving one,
// is placed and fades its background in; a leaving one fades out and is parked far to the left.
// Both count real time, so pages still change while the game is paused.
class PageTransition : public engine::Component {
  public:
    static constexpr float START_TIME = 0.21f;
    static constexpr float ANIMATION_TIME = 0.21f;
    static constexpr float HIDDEN_POSITION = -10000.0f;

    float endAlpha = 0.9f;
    engine::EventList inTransition;   // raised when the page is placed
    engine::EventList outTransition;  // raised when it starts to leave
    engine::Handle<engine::Gradient> gradient;
    engine::Handle<engine::RectTransform> rect;

    void Awake() override;
    void Show() { StartCoroutine(pageInTransition()); }
    void Hide() { StartCoroutine(pageOutTransition()); }
    engine::Routine pageInTransition();
    engine::Routine pageOutTransition();

  private:
    // False, with an error logged, when the page lacks its gradient or rectangle.
    bool Complete() const;
    void SetAlpha(float alpha);
    void Place(float x);
};

}  // namespace gui
