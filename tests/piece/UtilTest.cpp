/*
 * Checks the angle, hierarchy and waiting helpers of Util. The first two kinds are called directly
 * on vectors and on a small tree of objects. The wait runs as a coroutine in a Waiter, which notes
 * the frame it ended in while the test steps the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/shared/Util.h"
#include "support/SceneFixture.h"

using player::Util;
using testing::ElementsAre;

namespace {

TEST(UtilAngles, MeasureFromForwardTowardsRight) {
    const engine::Vector3 origin(0, 0, 0);
    // The flag picks the plane: true measures in XZ from +z towards +x, negative to the left, and
    // false measures in XY.
    EXPECT_FLOAT_EQ(Util::GetAngle(origin, {1, 0, 1}, true), 45.0f);
    EXPECT_FLOAT_EQ(Util::GetAngle(origin, {0, 0, -1}, true), 180.0f);
    EXPECT_FLOAT_EQ(Util::GetAngle(origin, {-1, 0, 0}, true), -90.0f);
    EXPECT_FLOAT_EQ(Util::GetAngle(origin, {1, 1, 0}, false), 45.0f);
    // y becomes z, and the old z is dropped.
    EXPECT_EQ(Util::XYtoXZ({3, 4, 5}), engine::Vector3(3, 0, 4));
}

class UtilScene : public testing_support::SceneFixture {};

TEST_F(UtilScene, DeepestChildrenAreTheLeavesDepthFirstInactiveIncluded) {
    auto& root = scene().CreateGameObject("root").transform();
    auto& a = scene().CreateGameObject("A", &root).transform();
    auto& a1 = scene().CreateGameObject("A1", &a).transform();
    auto& a2 = scene().CreateGameObject("A2", &a).transform();
    auto& b = scene().CreateGameObject("B", &root).transform();
    a2.gameObject().SetActive(false);
    // A is left out because it has children, and a leaf asked for its own leaves gives an empty
    // list, not itself.
    EXPECT_THAT(Util::GetDeepestChildren(root), ElementsAre(&a1, &a2, &b));
    EXPECT_TRUE(Util::GetDeepestChildren(b).empty());
}

struct Waiter : engine::Component {
    int endedAt = -1;
    engine::Routine Wait(float time, bool unscaled) {
        co_await Util::WaitForDeltaTime(time, unscaled);
        endedAt = engine::Time::frameCount;
    }
};

TEST_F(UtilScene, WaitForDeltaTimeEndsInTheFrameWhoseStepReachesTheTime) {
    auto& real = scene().CreateGameObject("real").AddComponent<Waiter>();
    auto& game = scene().CreateGameObject("game").AddComponent<Waiter>();
    auto& now = scene().CreateGameObject("now").AddComponent<Waiter>();
    Step(1);  // frame 1: every step below is a real 1/60 s
    real.StartCoroutine(real.Wait(0.21f, true));
    engine::Time::timeScale = 0.5f;
    game.StartCoroutine(game.Wait(0.21f, false));
    now.StartCoroutine(now.Wait(0.0f, false));
    // A wait of zero is over before StartCoroutine returns, still in frame 1.
    EXPECT_EQ(now.endedAt, 1);
    Step(30);
    // Unscaled time ignores the halved scale: 12 steps of 1/60 make 0.2, the 13th reaches 0.217 in
    // frame 13, and the wait ends in the frame after.
    EXPECT_EQ(real.endedAt, 1 + 13);
    // The first step counted is frame 1's full 1/60 (the scale changed after it); then halves:
    // 1/60 + 24/120 reaches 0.21 in frame 25, and the wait ends in the frame after.
    EXPECT_EQ(game.endedAt, 26);
}

}  // namespace
