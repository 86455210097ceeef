/*
 * Checks the pacing of frames by handing FrameCap made-up times, so nothing sleeps and the waits
 * can be compared exactly. Each Wait() returns how long the frame should be held and moves the
 * schedule on, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/FrameCap.h"

using namespace std::chrono_literals;
using app::FrameCap;

namespace {

TEST(FrameCap, AllowsALittleMoreThanTheDisplaysRate) {
    struct Case {
        int refreshHz;
        double framesPerSecond;
    };
    // The cap is 5% above the refresh rate, as 144 becomes 151.2; a rate of 0 or less counts as
    // 60.
    const Case cases[] = {{60, 63}, {0, 63}, {-1, 63}, {120, 126}, {144, 151.2}};
    for (const Case& c : cases) {
        const double period = std::chrono::duration<double>(FrameCap(c.refreshHz).period()).count();
        EXPECT_NEAR(1.0 / period, c.framesPerSecond, 1e-3) << c.refreshHz << " Hz";
    }
}

TEST(FrameCap, AnEarlyFrameWaitsForItsSlotAndALateWakeIsMadeUp) {
    FrameCap cap(60);
    const FrameCap::Clock::duration p = cap.period();
    const FrameCap::Clock::time_point t0{};
    EXPECT_EQ(cap.Wait(t0), 0ns);  // the first frame sets the schedule
    EXPECT_EQ(cap.Wait(t0 + 4ms), p - 4ms);
    // Woken 1 ms late, the frame after is given 1 ms less: the slots stay p apart.
    EXPECT_EQ(cap.Wait(t0 + p + 1ms + 4ms), p - 5ms);
    EXPECT_EQ(cap.Wait(t0 + 2 * p + 3ms), p - 3ms);
}

TEST(FrameCap, FramesThatVsyncAlreadyPacesNeverWait) {
    FrameCap cap(60);
    // A 60 Hz refresh lasts about 16.67 ms and the cap's period about 15.87 ms, so each frame
    // arrives after its slot.
    const auto refresh = std::chrono::duration_cast<FrameCap::Clock::duration>(1s) / 60;
    FrameCap::Clock::time_point shown{};
    for (int frame = 0; frame < 600; ++frame, shown += refresh)
        ASSERT_EQ(cap.Wait(shown), 0ns) << "frame " << frame;
}

TEST(FrameCap, ALateFrameStartsAnewInsteadOfHurryingTheNext) {
    FrameCap cap(60);
    const FrameCap::Clock::duration p = cap.period();
    const FrameCap::Clock::time_point t0{};
    cap.Wait(t0);
    const FrameCap::Clock::time_point late = t0 + 5 * p;  // a hitch of several frames
    EXPECT_EQ(cap.Wait(late), 0ns);
    // The slot is one period after the late frame; slots kept from t0 would have given no wait
    // here.
    EXPECT_EQ(cap.Wait(late + 2ms), p - 2ms);
}

}  // namespace
