/*
 * Turns mouse input into finger events, with mode_ allowing one gesture at a time. A button press
 * starts a gesture only from None, and a release ends only the gesture its own button began, so
 * every finger put down is lifted once. Wheel notches merely add up until EndFrame, which runs the
 * pinch as a small state machine across frames.
 */
#include "engine/input/detail/DesktopTouchEmulation.h"

#include <algorithm>

namespace engine {

void DesktopTouchEmulation::TwoFingers(TouchEventType type, Vector2 centre, float spread,
                                       std::vector<TouchEvent>& out) {
    out.push_back({0, type, centre - Vector2(spread, 0)});
    out.push_back({1, type, centre + Vector2(spread, 0)});
}

void DesktopTouchEmulation::LeftButton(bool down, Vector2 position, std::vector<TouchEvent>& out) {
    if (down && mode_ == Mode::None) {
        mode_ = Mode::Finger;
        out.push_back({0, TouchEventType::Down, position});
    } else if (!down && mode_ == Mode::Finger) {
        mode_ = Mode::None;
        out.push_back({0, TouchEventType::Up, position});
    }
}

void DesktopTouchEmulation::RightButton(bool down, Vector2 position, std::vector<TouchEvent>& out) {
    if (down && mode_ == Mode::None) {
        mode_ = Mode::Pan;
        centre_ = position;
        TwoFingers(TouchEventType::Down, centre_, FINGER_SPREAD, out);
    } else if (!down && mode_ == Mode::Pan) {
        mode_ = Mode::None;
        // Lifts at the last centre, not at the release position, so the fingers do not jump as
        // they go up.
        TwoFingers(TouchEventType::Up, centre_, FINGER_SPREAD, out);
    }
}

// A pinch ignores motion, so its centre stays where the wheel first turned.
void DesktopTouchEmulation::Motion(Vector2 position, std::vector<TouchEvent>& out) {
    if (mode_ == Mode::Finger) {
        out.push_back({0, TouchEventType::Move, position});
    } else if (mode_ == Mode::Pan) {
        centre_ = position;
        TwoFingers(TouchEventType::Move, centre_, FINGER_SPREAD, out);
    }
}

void DesktopTouchEmulation::EndFrame(Vector2 pointer, std::vector<TouchEvent>& out) {
    // The notches are kept, not cleared, so the next frame can apply them: one notch up then takes
    // the spread from 60 to 80.
    if (wheelNotches_ != 0.0f && mode_ == Mode::None) {
        // Fingers down first; the wheel moves them from the next frame on, so the game sees
        // where the pinch starts.
        mode_ = Mode::Pinch;
        centre_ = pointer;
        spread_ = FINGER_SPREAD;
        restFrames_ = 0;
        TwoFingers(TouchEventType::Down, centre_, spread_, out);
        return;
    }
    if (mode_ != Mode::Pinch) {
        // Notches turned during a drag are dropped; otherwise they would start a pinch once the
        // button is released.
        wheelNotches_ = 0.0f;
        return;
    }
    if (wheelNotches_ != 0.0f) {
        // The floor of 1 keeps the fingers from meeting or swapping sides: three notches down from
        // 60 would give 0, and more would go negative.
        spread_ = std::max(1.0f, spread_ + wheelNotches_ * PINCH_STEP);
        wheelNotches_ = 0.0f;
        restFrames_ = 0;
        TwoFingers(TouchEventType::Move, centre_, spread_, out);
    } else if (++restFrames_ >= WHEEL_REST_FRAMES) {
        mode_ = Mode::None;
        TwoFingers(TouchEventType::Up, centre_, spread_, out);
    }
}

}  // namespace engine
