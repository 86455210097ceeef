// Whole runs of the switches development scene through the headless runner, read from the
// state dump: the key taken by a non-main carrom and put back by a retry, the hittable and the
// clickable buttons, the blower's wind on its timetable riding its carrier, and the electric
// line that follows the post on the moving platform and destroys the carrom that crosses it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "support/SceneRun.h"

namespace {

using engine::Json;
using testing_support::Drag;
using testing_support::Wait;

class SwitchesRun : public testing_support::SceneRun {
  protected:
    SwitchesRun() : SceneRun("data/scenes/switches.json", 1) {}
};

// The clickable button beside the start, as the resting camera sees it.
const std::string TAP_BUTTON = R"({"tap": [375, 309]})";
const std::string RETRY = R"({"press": "DevCanvas/Retry"})";
// The first carrom (not a main one) straight up: through the key, into the hittable button,
// back off it to rest.
const std::string KEY_SHOT = Drag(270, 440);
// The main carrom that follows, up and to the left past the resting one, into the checkpoint.
const std::string CHECKPOINT_SHOT = Drag(281.5, 440);
// From the checkpoint straight up: through the wind, across the line from PolarA to PolarB.
const std::string LINE_SHOT = Drag(270, 440);

const Json& Named(const Json& list, const std::string& name) {
    for (const Json& t : list) {
        if (t["name"] == name)
            return t;
    }
    ADD_FAILURE() << "nothing named " << name;
    static const Json none = Json::object();
    return none;
}

bool Locked(const Json& dump, const std::string& name) {
    return Named(dump["transformations"], name)["locked"].get<bool>();
}

TEST_F(SwitchesRun, ANonMainCarromTakesTheKeyAndARetryPutsItBack) {
    Json start = Run({}, 30);
    EXPECT_FALSE(Named(start["keys"], "Key")["taken"].get<bool>());
    EXPECT_TRUE(Locked(start, "Lift"));
    EXPECT_EQ(Named(start["triggerButtons"], "HitButton")["colour"], "yellow");
    EXPECT_EQ(Named(start["triggerButtons"], "ClickButton")["colour"], "red");
    EXPECT_FALSE(Locked(start, "Sweeper"));

    Json taken = Run({KEY_SHOT, Wait(300)}, 400);
    ASSERT_GE(taken["pieces"].size(), 1u);
    EXPECT_FALSE(taken["pieces"][0]["isMain"].get<bool>());
    EXPECT_TRUE(Named(taken["keys"], "Key")["taken"].get<bool>());
    EXPECT_FALSE(Locked(taken, "Lift")) << "the key unlocked the lift";
    // The same carrom hit the hittable button: green, and the sweeper it pauses stands still.
    EXPECT_EQ(Named(taken["triggerButtons"], "HitButton")["colour"], "green");
    EXPECT_TRUE(Named(taken["triggerButtons"], "HitButton")["on"].get<bool>());
    EXPECT_TRUE(Locked(taken, "Sweeper"));
    EXPECT_EQ(taken["registry"]["key"], 1);
    EXPECT_EQ(taken["carromIndex"], 2) << "the next carrom is in play";

    Json retried = Run({KEY_SHOT, Wait(300), RETRY, Wait(20)}, 420);
    EXPECT_FALSE(Named(retried["keys"], "Key")["taken"].get<bool>());
    EXPECT_TRUE(Locked(retried, "Lift")) << "locked again and back at its start";
    EXPECT_NEAR(Named(retried["transformations"], "Lift")["position"][2].get<double>(), -14.0,
                1e-4);
    EXPECT_EQ(Named(retried["triggerButtons"], "HitButton")["colour"], "yellow");
    EXPECT_FALSE(Locked(retried, "Sweeper"));
    EXPECT_EQ(retried["registry"].value("key", 0), 0);
}

TEST_F(SwitchesRun, AfterACheckpointTheKeyStaysTaken) {
    Json dump = Run({KEY_SHOT, Wait(300), CHECKPOINT_SHOT, Wait(200), RETRY, Wait(20)}, 560);
    EXPECT_EQ(dump["currentCheckPoint"], "CheckPoint");
    EXPECT_TRUE(Named(dump["keys"], "Key")["taken"].get<bool>());
    EXPECT_FALSE(Locked(dump, "Lift"));
    EXPECT_EQ(Named(dump["triggerButtons"], "HitButton")["colour"], "green");
}

TEST_F(SwitchesRun, TappingTheClickableButtonRunsTheBridgeAndTappingAgainPausesIt) {
    Json once = Run({Wait(30), TAP_BUTTON, Wait(30)}, 80);
    const Json& button = Named(once["triggerButtons"], "ClickButton");
    EXPECT_EQ(button["colour"], "green");
    EXPECT_FALSE(Locked(once, "Bridge"));
    EXPECT_EQ(once["sounds"], Json::array({"Toggle"}));
    EXPECT_EQ(once["pieces"][0]["position"][2].get<double>(), -16.0) << "a tap shoots nothing";

    Json twice = Run({Wait(30), TAP_BUTTON, Wait(20), TAP_BUTTON, Wait(20)}, 100);
    EXPECT_EQ(Named(twice["triggerButtons"], "ClickButton")["colour"], "red");
    EXPECT_TRUE(Locked(twice, "Bridge"));
}

TEST_F(SwitchesRun, TheBlowerSwitchesOnItsTimetableAndItsWindRidesTheCarrier) {
    // [(off, 2 s), (on, 1 s)], looping, from the first fixed step: off at 2 s, on at 3 s, off
    // at 5 s.
    struct Moment {
        int frame;
        bool on;
    };
    for (Moment m : {Moment{118, true}, Moment{122, false}, Moment{178, false}, Moment{182, true},
                     Moment{298, true}, Moment{302, false}}) {
        SCOPED_TRACE(m.frame);
        Json dump = Run({}, m.frame);
        const Json& blower = Named(dump["blowers"], "Blower");
        EXPECT_EQ(blower["on"].get<bool>(), m.on);
        // Facing +x from x -8: the right wall's face at x 10.
        EXPECT_NEAR(blower["windLength"].get<double>(), 18.0, 1e-3);
        EXPECT_NEAR(blower["windCentre"][0].get<double>(), 1.0, 1e-3);
        // The carrier takes it along z; the wind goes with it.
        EXPECT_NEAR(blower["windCentre"][2].get<double>(), blower["position"][2].get<double>(),
                    1e-3);
    }
    Json early = Run({}, 118);
    Json late = Run({}, 298);
    EXPECT_GT(Named(early["blowers"], "Blower")["position"][2].get<double>(), 6.5);
    EXPECT_LT(Named(late["blowers"], "Blower")["position"][2].get<double>(), 5.5);
}

TEST_F(SwitchesRun, TheLineFollowsThePostOnThePlatformAndKillsTheCarromCrossingIt) {
    for (int frame : {118, 178, 298}) {
        SCOPED_TRACE(frame);
        Json dump = Run({}, frame);
        const Json& a = Named(dump["polars"], "PolarA");
        const Json& b = Named(dump["polars"], "PolarB");
        EXPECT_TRUE(a["live"].get<bool>());
        EXPECT_FALSE(b["live"].get<bool>());
        EXPECT_TRUE(b["lines"].empty()) << "a dead post draws nothing";
        ASSERT_EQ(a["lines"].size(), 1u);
        EXPECT_EQ(a["lines"][0][0], a["position"]);
        EXPECT_EQ(a["lines"][0][1], b["position"]) << "the line ends where the post is now";
    }

    Json dump = Run({KEY_SHOT, Wait(300), CHECKPOINT_SHOT, Wait(200), LINE_SHOT, Wait(250)}, 900);
    ASSERT_EQ(dump["pieces"].size(), 2u);
    const Json& crossed = dump["pieces"][0];
    EXPECT_FALSE(crossed["alive"].get<bool>());
    EXPECT_NEAR(crossed["position"][2].get<double>(), 11.0, 1.0) << "stopped at the line";
    // Shot straight up from x -5, it crossed the blower's wind, blowing +x, while it was on.
    EXPECT_GT(crossed["position"][0].get<double>(), -4.8) << "drifted along the wind";
    EXPECT_TRUE(dump["pieces"][1]["alive"].get<bool>()) << "the next carrom spawned";
    EXPECT_NEAR(dump["pieces"][1]["position"][0].get<double>(), -5.0, 1e-3);
    EXPECT_NEAR(dump["pieces"][1]["position"][2].get<double>(), -1.0, 1e-3);
    EXPECT_EQ(dump["carromIndex"], 2);
    bool dead = false;
    for (const Json& s : dump["sounds"])
        dead = dead || s == "Dead";
    EXPECT_TRUE(dead);
}

}  // namespace
