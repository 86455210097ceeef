#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/EventList.h"

namespace engine {

// A pressable element: a touch that begins over it and ends over it presses it, and onClick
// runs. Leaving it with the finger cancels the press. The graphic on its object is tinted while
// pressed or not interactable, fading over fadeDuration seconds of real time.
class Button : public Component {
  public:
    bool interactable = true;
    EventList onClick;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    // Runs onClick, if the button is active, enabled and interactable.
    void Press();
    void SetInteractable(bool value) { interactable = value; }

    bool pressed() const { return pressed_; }
    void SetPressed(bool value) { pressed_ = value; }

    void Start() override;
    void Update() override;

  private:
    const Color& TargetTint() const;
    Color tint_ = Color::White();
    bool pressed_ = false;
};

}  // namespace engine
