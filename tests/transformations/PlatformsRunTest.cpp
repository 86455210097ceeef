// Whole runs of the platforms development scene through the headless runner: each platform
// kind met in a short run, and the checkpoint putting them back, read from the state dump.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "support/SceneRun.h"

namespace {

using engine::Json;
using testing_support::Drag;
using testing_support::Wait;

class PlatformsRun : public testing_support::SceneRun {
  protected:
    PlatformsRun() : SceneRun("data/scenes/platforms.json", 1) {}
};

const std::string RETRY = R"({"press": "DevCanvas/Retry"})";
// Off the ferry, while it holds at the far side, into the checkpoint.
const std::string TO_CHECKPOINT_WAIT = Wait(189);
const std::string TO_CHECKPOINT = Drag(270, 450);

const Json& Named(const Json& dump, const std::string& name) {
    for (const Json& t : dump["transformations"]) {
        if (t["name"] == name)
            return t;
    }
    ADD_FAILURE() << "no transformation " << name;
    static const Json none = Json::object();
    return none;
}

double Z(const Json& piece) {
    return piece["position"][2].get<double>();
}

TEST_F(PlatformsRun, TheFerryCarriesTheRestingCarromAcrossTheGap) {
    std::string text = RunText({}, 200);
    EXPECT_EQ(text, RunText({}, 200)) << "the same run gives the same dump";
    Json dump = Json::parse(text);
    const Json& ferry = Named(dump, "Ferry");
    EXPECT_EQ(ferry["kind"], "Moving");
    EXPECT_NEAR(ferry["position"][2].get<double>(), -7.0, 1e-4);  // arrived at the far side
    ASSERT_EQ(dump["pieces"].size(), 1u);
    const Json& piece = dump["pieces"][0];
    EXPECT_TRUE(piece["alive"].get<bool>());
    // Spawned on the ferry at z -11 over the gap, now 3.5 units on, still riding it.
    EXPECT_GT(Z(piece), -8.0);
    EXPECT_GT(piece["position"][1].get<double>(), 0.1);
    // The order the level steps them in.
    ASSERT_EQ(dump["transformations"].size(), 4u);
    EXPECT_EQ(dump["transformations"][0]["name"], "Ferry");
    EXPECT_EQ(dump["transformations"][3]["name"], "Sweeper");
    EXPECT_EQ(dump["registry"]["transformation"], 4);
}

TEST_F(PlatformsRun, AtTheCheckpointTheGrowingBlockPushesTheCarromAside) {
    Json before = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT}, 280);
    EXPECT_EQ(before["currentCheckPoint"], "CheckPoint");
    EXPECT_NEAR(before["pieces"][0]["position"][0].get<double>(), 0.0, 1e-3);

    Json pushed = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT}, 345);
    EXPECT_NEAR(Named(pushed, "Pusher")["scale"][0].get<double>(), 4.0, 1e-3);
    // The block's face reaches x 0 where the carrom rested; it stands clear of it now.
    EXPECT_GT(pushed["pieces"][0]["position"][0].get<double>(), 0.45);
}

TEST_F(PlatformsRun, TheGateLetsTheCarromThroughWhenFadedAndStopsItWhenSolid) {
    // Released at 6.7 s, it meets the gate while it is gone (7 to 10 s): through, and on to
    // the end point.
    Json through = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT, Wait(190), Drag(270, 447.5)}, 700);
    EXPECT_EQ(through["outcome"], "won");
    EXPECT_GT(Z(through["pieces"][0]), 12.0);

    // Released at 10.2 s, it meets the gate while it is whole again (from 10 s): thrown back.
    Json stopped = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT, Wait(400), Drag(270, 445)}, 700);
    EXPECT_EQ(stopped["outcome"], "none");
    EXPECT_LT(Z(stopped["pieces"][0]), 6.0);
    const Json& gate = Named(stopped, "Gate");
    EXPECT_TRUE(gate["solid"].get<bool>());
    EXPECT_DOUBLE_EQ(gate["opacity"].get<double>(), 1.0);
}

TEST_F(PlatformsRun, TheSpinningBarKnocksTheCarromOffItsLine) {
    Json dump = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT, Wait(199), Drag(290, 460)}, 520);
    const Json& piece = dump["pieces"][0];
    const double x = piece["position"][0].get<double>();
    // Shot up and to the left from the checkpoint along x + z = 0.5; the bar turned it back.
    EXPECT_LT(x, -4.0);
    EXPECT_GT(std::abs(Z(piece) - (0.5 - x)), 2.0);
}

// Every transformation back at the given state, to within the one fixed step the retry's
// frame may run after the restore.
void ExpectRestored(const Json& restored, const Json& snapshot) {
    ASSERT_EQ(restored["transformations"].size(), snapshot["transformations"].size());
    for (std::size_t i = 0; i < snapshot["transformations"].size(); ++i) {
        const Json& want = snapshot["transformations"][i];
        const Json& got = restored["transformations"][i];
        SCOPED_TRACE(want["name"].get<std::string>());
        EXPECT_EQ(got["currentSequence"], want["currentSequence"]);
        const double dt = got["currentTime"].get<double>() - want["currentTime"].get<double>();
        EXPECT_GE(dt, -1e-6);
        EXPECT_LE(dt, 0.0201);
        EXPECT_EQ(got["locked"], want["locked"]);
        if (want.contains("solid")) {
            EXPECT_EQ(got["solid"], want["solid"]);
        }
    }
}

TEST_F(PlatformsRun, ARetryBeforeTheCheckpointPutsEveryPlatformBackToTheStart) {
    Json dump = Run({Wait(97), RETRY}, 100);
    for (const Json& t : dump["transformations"]) {
        SCOPED_TRACE(t["name"].get<std::string>());
        EXPECT_EQ(t["currentSequence"], 0);
        EXPECT_LE(t["currentTime"].get<double>(), 0.0201);
    }
    EXPECT_NEAR(Named(dump, "Ferry")["position"][2].get<double>(), -11.0, 0.05);
    EXPECT_NEAR(Named(dump, "Gate")["opacity"].get<double>(), 1.0, 0.021);
    EXPECT_TRUE(Named(dump, "Gate")["solid"].get<bool>());
    EXPECT_NEAR(Named(dump, "Pusher")["scale"][0].get<double>(), 1.0, 1e-6);
    ASSERT_EQ(dump["pieces"].size(), 1u);
    EXPECT_NEAR(Z(dump["pieces"][0]), -11.0, 0.01);
}

TEST_F(PlatformsRun, ARetryAfterTheCheckpointPutsThemBackToWhereTheyStoodThereTwice) {
    // The frame the checkpoint is reached: its dump is the snapshot the registry took.
    Json atCheckpoint;
    for (int frame = 225; frame <= 240 && atCheckpoint.is_null(); ++frame) {
        Json dump = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT}, frame);
        if (dump["currentCheckPoint"] == "CheckPoint")
            atCheckpoint = std::move(dump);
    }
    ASSERT_FALSE(atCheckpoint.is_null()) << "the checkpoint was not reached";
    // The gate is mid-fade at that moment, the sweeper mid-turn, the ferry holding.
    EXPECT_GT(Named(atCheckpoint, "Gate")["opacity"].get<double>(), 0.05);
    EXPECT_LT(Named(atCheckpoint, "Gate")["opacity"].get<double>(), 0.95);

    // The frames the retries are pressed in, after the first carrom has run into the gate and
    // every platform has moved on.
    Json once =
        Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT, Wait(150), Drag(270, 455), Wait(60), RETRY}, 422);
    Json twice = Run({TO_CHECKPOINT_WAIT, TO_CHECKPOINT, Wait(150), Drag(270, 455), Wait(60), RETRY,
                      Wait(100), RETRY},
                     524);
    for (const Json* restored : {&once, &twice}) {
        ExpectRestored(*restored, atCheckpoint);
        EXPECT_EQ((*restored)["currentCheckPoint"], "CheckPoint");
        ASSERT_EQ((*restored)["pieces"].size(), 1u);
        EXPECT_NEAR(Z((*restored)["pieces"][0]), 0.0, 0.01);
    }
    ExpectRestored(twice, once);
    ExpectRestored(once, twice);
}

}  // namespace
