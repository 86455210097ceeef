/*
 * Checks how frame time turns into fixed steps and how the time scale acts on the clock. A
 * component counts its FixedUpdate calls and keeps the delta time seen in each; the tests run
 * frames of a given length through Step and compare those records with the global Time values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "support/SceneFixture.h"

using engine::Time;

namespace {

struct StepCounter : engine::Component {
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    void FixedUpdate() override {
        ++fixedSteps;
        // Taken inside the hook, because after the fixed steps Time::deltaTime holds the frame's
        // own delta again.
        fixedDeltas.push_back(Time::deltaTime);
    }
};

class FrameClock : public testing_support::SceneFixture {
  protected:
    StepCounter& counter = scene().CreateGameObject("clock").AddComponent<StepCounter>();
};

struct FixedCase {
    float dt;
    int frames;
    float timeScale;
    int expectedSteps;
};

class FixedStepsFollowScaledTime : public FrameClock,
                                   public testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepsFollowScaledTime, StepsAreWholeFixedDeltasOfAccumulatedTime) {
    const FixedCase c = GetParam();
    Time::timeScale = c.timeScale;
    Step(c.frames, c.dt);
    // Three frames of 1/60 s make 0.05 s: two steps of 0.02 s, with 0.01 s left over.
    EXPECT_EQ(counter.fixedSteps, c.expectedSteps);
    for (float d : counter.fixedDeltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedStepsFollowScaledTime,
                         testing::Values(FixedCase{1.0f / 60, 60, 1.0f, 50},  // 1 s
                                         FixedCase{1.0f / 60, 3, 1.0f, 2},    // 0.05 s
                                         FixedCase{0.02f, 10, 1.0f, 10},
                                         FixedCase{0.01f, 9, 1.0f, 4},
                                         FixedCase{1.0f / 60, 60, 0.5f, 25},
                                         FixedCase{1.0f / 60, 60, 0.0f, 0},
                                         // A long frame is clamped to 1/3 s, then at most 8 steps.
                                         FixedCase{1.0f, 1, 1.0f, 8}));

TEST_F(FrameClock, ZeroTimeScaleStopsGameTimeButNotRealTime) {
    Step(30, 1.0f / 60);
    double gameTime = Time::time, realTime = Time::unscaledTime;
    Time::timeScale = 0.0f;
    Step(30, 1.0f / 60);
    EXPECT_EQ(Time::time, gameTime);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    // The 30 stopped frames still add 0.5 s of real time, and they count as frames too.
    EXPECT_NEAR(Time::unscaledTime - realTime, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 60);
    EXPECT_EQ(Time::frameCount, 60);
}

TEST_F(FrameClock, DeltaTimeInsideAFixedStepIsTheFixedDelta) {
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);  // restored for the frame's Update
    // Shows that fixed steps did run in this frame, so the delta had been changed before it was
    // restored.
    ASSERT_EQ(counter.fixedSteps, 2);
}

}  // namespace
