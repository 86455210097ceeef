#pragma once

#include <vector>

#include "engine/input/InputFrame.h"

namespace engine {

// Touches from a mouse, for playing on the desktop. The left button is finger 0. A right-button
// drag puts two fingers down side by side and moves them together (a two-finger pan). The wheel
// puts two fingers down around the pointer and moves them apart (wheel up) or together (wheel
// down), a pinch; they lift once the wheel has rested for WHEEL_REST_FRAMES frames. Positions
// are screen pixels, origin lower-left.
class DesktopTouchEmulation {
  public:
    static constexpr float FINGER_SPREAD = 60.0f;  // pixels from the pointer to each finger
    static constexpr float PINCH_STEP = 20.0f;     // pixels each finger moves per wheel notch
    static constexpr int WHEEL_REST_FRAMES = 10;

    void LeftButton(bool down, Vector2 position, std::vector<TouchEvent>& out);
    void RightButton(bool down, Vector2 position, std::vector<TouchEvent>& out);
    void Motion(Vector2 position, std::vector<TouchEvent>& out);
    void Wheel(float notches) { wheelNotches_ += notches; }
    // Once per frame, after the frame's mouse events: advances the wheel pinch.
    void EndFrame(Vector2 pointer, std::vector<TouchEvent>& out);

  private:
    enum class Mode { None, Finger, Pan, Pinch };
    void TwoFingers(TouchEventType type, Vector2 centre, float spread,
                    std::vector<TouchEvent>& out);

    Mode mode_ = Mode::None;
    Vector2 centre_{0, 0};
    float spread_ = FINGER_SPREAD;
    float wheelNotches_ = 0.0f;
    int restFrames_ = 0;
};

}  // namespace engine
