/*
 * Checks how mouse buttons, motion and wheel turn into touches of one or two fingers. A test feeds
 * the emulation, closes the frame through Desk and looks at the phases and positions that the
 * tracker then reports. Emulation and tracker both carry state from frame to frame, so the order
 * of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchTracker.h"
#include "engine/input/detail/DesktopTouchEmulation.h"

using engine::DesktopTouchEmulation;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The emulation's events through the same tracker the input system uses, one frame per call.
struct Desk {
    DesktopTouchEmulation mouse;
    engine::TouchTracker tracker;
    std::vector<engine::TouchEvent> events;
    Vector2 pointer{300, 400};

    // EndFrame must come before Advance: Wheel() takes no event list, so the pinch can only add
    // its touches here. The list is then cleared, or the next frame would see the same events
    // again.
    const std::vector<engine::Touch>& Frame() {
        mouse.EndFrame(pointer, events);
        tracker.Advance(events);
        events.clear();
        return tracker.touches();
    }
};

TEST(DesktopTouchEmulation, TheLeftButtonIsOneFinger) {
    Desk d;
    d.mouse.LeftButton(true, d.pointer, d.events);
    ASSERT_EQ(d.Frame().size(), 1u);
    d.mouse.Motion({310, 380}, d.events);
    auto touches = d.Frame();
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].deltaPosition, Vector2(10, -20));
    d.mouse.RightButton(true, d.pointer, d.events);  // ignored while the finger is down
    d.mouse.LeftButton(false, {310, 380}, d.events);
    touches = d.Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
}

TEST(DesktopTouchEmulation, ARightDragMovesTwoFingersTogether) {
    Desk d;
    d.mouse.RightButton(true, d.pointer, d.events);
    auto touches = d.Frame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].position - touches[0].position,
              Vector2(2 * DesktopTouchEmulation::FINGER_SPREAD, 0));
    d.mouse.Motion({300, 450}, d.events);
    touches = d.Frame();
    for (const auto& t : touches) {
        EXPECT_EQ(t.phase, TouchPhase::Moved);
        EXPECT_EQ(t.deltaPosition, Vector2(0, 50));
    }
    d.mouse.RightButton(false, {300, 450}, d.events);
    touches = d.Frame();
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
}

// Two notches move each finger by 2 * PINCH_STEP in opposite directions, so the gap grows by twice
// that.
TEST(DesktopTouchEmulation, TheWheelPinchesTwoFingersApartAndLiftsThemWhenItRests) {
    Desk d;
    d.mouse.Wheel(2);
    auto touches = d.Frame();  // the fingers go down where the pinch starts
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    float start = touches[1].position.x - touches[0].position.x;
    d.Frame();  // the notches seen at the start move the fingers now
    touches = d.tracker.touches();
    EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
    float spread = touches[1].position.x - touches[0].position.x;
    EXPECT_FLOAT_EQ(spread - start, 2 * 2 * DesktopTouchEmulation::PINCH_STEP);

    d.mouse.Wheel(-1);
    touches = d.Frame();
    EXPECT_LT(touches[1].position.x - touches[0].position.x, spread);
    // Counts from 1 because the last rest frame is the one that lifts the fingers, checked after
    // the loop. One frame later the touches are gone.
    for (int i = 1; i < DesktopTouchEmulation::WHEEL_REST_FRAMES; ++i) {
        EXPECT_EQ(d.Frame()[0].phase, TouchPhase::Stationary);
    }
    EXPECT_EQ(d.Frame()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(d.Frame().empty());
}

}  // namespace
