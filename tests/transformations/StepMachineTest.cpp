// The four platform kinds stepped the way the game loader steps them, one Work() per fixed
// step: their timetables, switches, resets, snapshots and the type check of the contract.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/game_flow/GameStateManager.h"
#include "game/shared/TransformationState.h"
#include "game/transformations/Expanding.h"
#include "game/transformations/Fading.h"
#include "game/transformations/Moving.h"
#include "game/transformations/Spinning.h"
#include "support/SceneFixture.h"

namespace {

using engine::Vector3;
using transformation::Expanding;
using transformation::Fading;
using transformation::Moving;
using transformation::Spinning;
using transformation::TransformationData;

constexpr int STEPS_PER_SECOND = 50;  // fixed steps of 0.02 s

class StepMachine : public testing_support::SceneFixture {
  protected:
    StepMachine() { scene().AddSystem<engine::PhysicsWorld>(); }

    // Builds one object with the given components and starts it.
    template <class T>
    T& Make(const std::string& components, Vector3 position = {0, 0, 0}) {
        std::string json = R"({"name": "Thing", "position": [)" + std::to_string(position.x) + "," +
                           std::to_string(position.y) + "," + std::to_string(position.z) +
                           R"(], "components": [)" + components + "]}";
        auto built = Build(json);
        EXPECT_TRUE(built.ok()) << engine::JoinErrors(built.errors);
        Step(1);  // Start: set-up and registration
        T* t = built.roots.at(0)->template GetComponent<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }

    static void Work(engine::Component& c, int steps) {
        auto& t = dynamic_cast<transformation::ITransformation&>(c);
        for (int i = 0; i < steps; ++i) {
            if (t.IsWork())
                t.Work();
        }
    }
};

const std::string BACK_AND_FORTH =
    R"("moveSequence": [{"transformation": [0, 0, 2], "time": 1, "delay": 0.5},
                        {"transformation": [0, 0, -2], "time": 1, "delay": 0.5}])";

// Where a timetable stands after a number of fixed steps, read against the authored times.
struct Mark {
    int steps;  // since the start
    float z;
    int sequence;
    bool locked;
};

TEST_F(StepMachine, AMovingPlatformKeepsItsTimetableWrapsAndHaltsAtTheEndUnlessItLoops) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "loop" : "no loop");
        auto& m = Make<Moving>(R"({"type": "Moving", "startDelay": 1, "loop": )" +
                               std::string(loop ? "true" : "false") + ", " + BACK_AND_FORTH + "}");
        // The delay (1 s), travel 1 s, hold 0.5 s, travel back 1 s, hold 0.5 s: 4 s a pass.
        const Mark marks[] = {
            {50, 0, 0, false},   // the delay is just spent: not moved yet
            {75, 1, 0, false},   // halfway out
            {101, 2, 0, false},  // arrived (one fixed step of float rounding allowed)
            {124, 2, 0, false},  // holding
            {126, 2, 1, false},  // the next step has begun, carrying the overshoot
            {151, 1, 1, false},
            {176, 0, 1, false},  // back
            {201, 0, 0, !loop},  // wrapped: a looping one goes on, the other halts here
            {251, loop ? 2.0f : 0.0f, 0, !loop},
        };
        int done = 0;
        for (const Mark& mark : marks) {
            Work(m, mark.steps - done);
            done = mark.steps;
            SCOPED_TRACE(mark.steps);
            EXPECT_NEAR(m.transform().position().z, mark.z, 0.041f);
            EXPECT_EQ(m.currentSequence, mark.sequence);
            EXPECT_EQ(m.locked, mark.locked);
        }
        EXPECT_FLOAT_EQ(m.startDelay, 0);
        if (!loop) {
            // A halted one has step 0 ready from where it stands: unlocked, it runs again.
            m.Unlock();
            Work(m, 50);
            EXPECT_NEAR(m.transform().position().z, 2, 0.041f);
        }
        scene().Clear();
    }
}

TEST_F(StepMachine, AStepOfNoTimeTakesOneFixedStepAndASingleOffsetDriftsOnEveryPass) {
    auto& m = Make<Moving>(
        R"({"type": "Moving", "moveSequence": [{"transformation": [1, 0, 0], "time": 0, "delay": 0}]})");
    for (int pass = 1; pass <= 3; ++pass) {
        Work(m, 1);
        EXPECT_FLOAT_EQ(m.transform().position().x, static_cast<float>(pass));
    }
}

TEST_F(StepMachine, LockResetsToTheStartAndTheStartDelayOnlyWaitsUntilItIsSpent) {
    auto& m =
        Make<Moving>(R"({"type": "Moving", "startDelay": 2, )" + BACK_AND_FORTH + "}", {5, 0, 0});
    Work(m, 60);  // 1.2 s: still waiting
    m.Lock();
    Work(m, 99);
    EXPECT_FLOAT_EQ(m.transform().position().z, 0) << "a reset before the delay waits it again";
    Work(m, 26);  // 2.5 s since the reset: half a second into the first travel
    EXPECT_NEAR(m.transform().position().z, 1, 0.041f);
    m.Lock();
    EXPECT_EQ(m.transform().position(), Vector3(5, 0, 0));
    EXPECT_FALSE(m.locked) << "no key needed: it carries on";
    Work(m, 25);
    EXPECT_NEAR(m.transform().position().z, 1, 0.041f) << "the spent delay stays spent";

    m.requireKey = true;
    m.Lock();
    EXPECT_TRUE(m.locked);
    EXPECT_FALSE(m.IsWork());
    m.Toggle();
    EXPECT_TRUE(m.IsWork());
    m.Toggle();
    EXPECT_FALSE(m.IsWork());
}

TEST_F(StepMachine, APlatformThatNeedsAKeyWaitsForIt) {
    auto& m = Make<Moving>(R"({"type": "Moving", "requireKey": true, )" + BACK_AND_FORTH + "}");
    EXPECT_TRUE(m.locked);
    Work(m, 100);
    EXPECT_FLOAT_EQ(m.transform().position().z, 0);
    m.Unlock();
    Work(m, 50);
    EXPECT_NEAR(m.transform().position().z, 2, 0.041f);
}

TEST_F(StepMachine, ASpinningBarTurnsAQuarterTurnEverySecond) {
    auto& s = Make<Spinning>(
        R"({"type": "Spinning", "spinSequence": [{"angleY": 90, "time": 1, "delay": 0}]})");
    for (int quarter = 1; quarter <= 5; ++quarter) {
        Work(s, quarter == 1 ? 51 : 50);
        float expected = engine::math::WrapDegrees(90.0f * static_cast<float>(quarter));
        EXPECT_LT(
            engine::math::Angle(s.transform().rotation(), engine::math::Euler(0, expected, 0)),
            2.0f)
            << "quarter " << quarter;
    }
    Work(s, 25);  // halfway through the sixth quarter: 450 + 45 degrees
    EXPECT_LT(engine::math::Angle(s.transform().rotation(), engine::math::Euler(0, 135, 0)), 2.0f);
    s.Lock();
    EXPECT_LT(engine::math::Angle(s.transform().rotation(), engine::math::IDENTITY), 1e-3f);
}

const std::string FADE_OUT_AND_IN =
    R"({"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "cube",
        "material": {"color": [0.2, 0.4, 0.6, 1], "transparent": true}},
       {"type": "Fading", "fadeSequence": [{"opaque": false, "time": 1, "delay": 1},
                                          {"opaque": true, "time": 1, "delay": 1}]})";

struct FadeMark {
    int steps;
    float opacity;
    bool solid;
};

TEST_F(StepMachine, AFadingPlatformChangesItsSolidityOnlyWhenAFadeArrives) {
    auto& f = Make<Fading>(FADE_OUT_AND_IN);
    auto* renderer = f.GetComponent<engine::MeshRenderer>();
    const FadeMark marks[] = {
        {0, 1, true},       {1, 0.98f, true},     // the first fade starts from 1, without a jump
        {25, 0.5f, true},   {49, 0.02f, true},    // solid while fading out
        {51, 0, false},     {100, 0, false},      // gone, and held
        {126, 0.5f, false}, {149, 0.98f, false},  // passable while fading in
        {151, 1, true},     {200, 1, true},       // whole again
        {226, 0.5f, true},                        // the next pass, 4 s a pass
    };
    int done = 0;
    for (const FadeMark& mark : marks) {
        Work(f, mark.steps - done);
        done = mark.steps;
        SCOPED_TRACE(mark.steps);
        EXPECT_NEAR(f.alpha, mark.opacity, 0.021f);
        EXPECT_FLOAT_EQ(renderer->material().color.a, f.alpha);
        EXPECT_EQ(f.solid(), mark.solid);
    }
    // Only the alpha changes: the colour stays as authored.
    EXPECT_FLOAT_EQ(renderer->material().color.r, 0.2f);
    EXPECT_FLOAT_EQ(renderer->material().color.b, 0.6f);

    Work(f, 50);  // halfway into the fade-in, passable
    f.Lock();
    EXPECT_FLOAT_EQ(f.alpha, 1);
    EXPECT_TRUE(f.solid());
    EXPECT_EQ(f.currentSequence, 0);
}

TEST_F(StepMachine, AFadingPlatformWithOneStepFadesOutOnceAndStaysGone) {
    auto& f = Make<Fading>(R"({"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "cube"},
        {"type": "Fading", "fadeSequence": [{"opaque": false, "time": 1, "delay": 0}]})");
    Work(f, 51);
    EXPECT_FLOAT_EQ(f.alpha, 0);
    for (int steps : {10, 25, 40}) {
        Work(f, steps);
        EXPECT_FLOAT_EQ(f.alpha, 0);
        EXPECT_FALSE(f.solid());
    }
}

TEST_F(StepMachine, AFadingPlatformAuthoredInvisibleStartsPassable) {
    auto& f = Make<Fading>(R"({"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "cube"},
        {"type": "Fading", "opaque": false, "fadeSequence": [{"opaque": true, "time": 1}]})");
    EXPECT_FLOAT_EQ(f.alpha, 0);
    EXPECT_FALSE(f.solid());
    Work(f, 25);
    EXPECT_NEAR(f.alpha, 0.5f, 0.021f);
    EXPECT_FALSE(f.solid());
}

TEST_F(StepMachine, AnExpandingBlockIsBackAtItsScaleAtEveryWholeSecond) {
    auto& e = Make<Expanding>(R"({"type": "Expanding", "expandSequence": [
        {"expansion": [2, 1, 2], "time": 0.5, "delay": 0},
        {"expansion": [1, 1, 1], "time": 0.5, "delay": 0}]})");
    // Each step hands over to the next in the step it arrives, so the widest point is one
    // fixed step long; float time may put it one step late.
    auto near = [&](Vector3 expected) {
        const Vector3 scale = e.transform().localScale();
        return std::abs(scale.x - expected.x) <= 0.041f && scale.y == 1 &&
               std::abs(scale.z - expected.z) <= 0.041f;
    };
    Work(e, 25);
    EXPECT_TRUE(near({2, 1, 2}));
    for (int second = 1; second <= 20; ++second) {
        Work(e, second == 1 ? 25 : 50);
        EXPECT_TRUE(near({1, 1, 1})) << "second " << second;
    }
}

TEST_F(StepMachine, BadDataIsReportedAndTheObjectStaysAsAuthored) {
    auto& m = Make<Moving>(R"({"type": "Moving", "moveSequence": []})", {3, 0, 0});
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Thing has no steps to run"));
    EXPECT_TRUE(m.locked);
    Work(m, 1);
    EXPECT_EQ(m.transform().position(), Vector3(3, 0, 0));

    auto& f = Make<Fading>(R"({"type": "Fading", "fadeSequence": [{"opaque": false, "time": 1}]})");
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Thing fades without a box collider or a mesh renderer"));
    EXPECT_TRUE(f.locked);
    EXPECT_TRUE(controller::GameStateManager::status.empty());
}

// The contract ---------------------------------------------------------------------------

TEST_F(StepMachine, DataOfAnotherValueTypeIsRefusedWithTheTypeNames) {
    auto& m = Make<Moving>(R"({"type": "Moving", )" + BACK_AND_FORTH + "}");
    transformation::ITransformation& t = m;
    try {
        t.GetData<float>();
        FAIL() << "no failure";
    } catch (const transformation::TransformationTypeError& e) {
        EXPECT_STREQ(e.what(),
                     "Invalid type for this transformation data: Expected engine::Vector3, got "
                     "floatinstead.");
    }
    Work(m, 10);
    const Vector3 before = m.transform().position();
    EXPECT_THROW(t.SetData(TransformationData<engine::Quaternion>(0.5f, 1)),
                 transformation::TransformationTypeError);
    EXPECT_THROW(t.GetData<std::any>(), transformation::TransformationTypeError);
    EXPECT_EQ(m.transform().position(), before) << "nothing changed";
    EXPECT_EQ(m.currentSequence, 0);

    auto& f = Make<Fading>(FADE_OUT_AND_IN);
    EXPECT_NO_THROW(static_cast<transformation::ITransformation&>(f).GetData<float>());
}

TEST(TransformationDataRecord, EachConstructorLeavesWhatItDoesNotTakeAtZero) {
    TransformationData<Vector3> counters(true, 0.5f, 2);
    EXPECT_EQ(counters.starting, Vector3(0, 0, 0));
    EXPECT_EQ(counters.destination, Vector3(0, 0, 0));
    EXPECT_TRUE(counters.stat);
    EXPECT_FLOAT_EQ(counters.currentTime, 0.5f);
    EXPECT_EQ(counters.currentSequence, 2);

    TransformationData<float> values(0.25f, 1.0f, 0.5f, 3);
    EXPECT_FLOAT_EQ(values.starting, 0.25f);
    EXPECT_FLOAT_EQ(values.destination, 1.0f);
    EXPECT_FALSE(values.stat);
    EXPECT_EQ(values.currentSequence, 3);

    TransformationData<std::any> none(0.5f, 1);
    EXPECT_FALSE(none.starting.has_value());
    EXPECT_FALSE(none.stat);
    EXPECT_EQ(none.currentSequence, 1);
}

// Snapshots through the registry -----------------------------------------------------------

TEST_F(StepMachine, ARevertPutsTheTimetableBackToTheLastSnapshotAsOftenAsAsked) {
    auto& m = Make<Moving>(R"({"type": "Moving", )" + BACK_AND_FORTH + "}");
    auto& f = Make<Fading>(FADE_OUT_AND_IN);
    ASSERT_EQ(controller::GameStateManager::status.size(), 2u);

    // No checkpoint yet: back to the start, twice the same.
    for (int retry = 0; retry < 2; ++retry) {
        Work(m, 30 + retry * 7);
        Work(f, 60);
        controller::GameStateManager::StatRevert();
        EXPECT_EQ(m.transform().position(), Vector3(0, 0, 0));
        EXPECT_FLOAT_EQ(m.currentTime, 0);
        EXPECT_FLOAT_EQ(f.alpha, 1);
        EXPECT_TRUE(f.solid());
    }

    // A checkpoint halfway through a travel and halfway through the fade-out.
    Work(m, 25);
    Work(f, 25);
    controller::GameStateManager::StatUpdate();
    const Vector3 atCheckpoint = m.transform().position();
    const float timeAtCheckpoint = m.currentTime;
    EXPECT_NEAR(atCheckpoint.z, 1, 0.041f);
    for (int retry = 0; retry < 2; ++retry) {
        Work(m, 90);  // into the hold and the next step
        Work(f, 60);  // gone and passable
        controller::GameStateManager::StatRevert();
        EXPECT_EQ(m.transform().position(), atCheckpoint);
        EXPECT_FLOAT_EQ(m.currentTime, timeAtCheckpoint);
        EXPECT_EQ(m.currentSequence, 0);
        EXPECT_NEAR(f.alpha, 0.5f, 0.021f);
        EXPECT_TRUE(f.solid()) << "still solid halfway through a fade-out";
    }

    // A checkpoint during the hold puts it at the step's end.
    Work(m, 35);
    controller::GameStateManager::StatUpdate();
    Work(m, 40);
    controller::GameStateManager::StatRevert();
    EXPECT_EQ(m.transform().position(), Vector3(0, 0, 2));
    EXPECT_EQ(controller::GameStateManager::status.size(), 2u) << "never removed";
}

TEST_F(StepMachine, ACheckpointDuringTheStartDelayBringsTheRestOfTheWaitBack) {
    auto& m = Make<Moving>(R"({"type": "Moving", "startDelay": 2, )" + BACK_AND_FORTH + "}");
    transformation::ITransformation& t = m;
    Work(m, 60);  // 1.2 s of the 2 s
    auto snapshot = t.GetData<Vector3>();
    for (int late : {30, 120}) {  // restored while still waiting, and once it runs
        Work(m, late);
        t.SetData(snapshot);
        EXPECT_EQ(m.transform().position(), Vector3(0, 0, 0));
        Work(m, 39);
        EXPECT_EQ(m.transform().position(), Vector3(0, 0, 0)) << "0.8 s still to wait";
        Work(m, 26);
        EXPECT_NEAR(m.transform().position().z, 1, 0.041f);
    }
    // A snapshot taken once it runs carries no wait.
    auto running = t.GetData<Vector3>();
    Work(m, 10);
    t.SetData(running);
    Work(m, 1);
    EXPECT_NEAR(m.transform().position().z, 1.04f, 0.041f);
}

}  // namespace
