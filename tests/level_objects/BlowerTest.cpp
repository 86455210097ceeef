// Blowers and wind: the aim to the first solid surface, re-aiming when moved, the
// timetable with its start delay, keys and buttons, the snapshot, the push of the wind, the
// hurt of the fan's body and the blade.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/Blower.h"
#include "game/level_objects/BlowerBlade.h"
#include "game/level_objects/WindArea.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameStateManager;
using engine::Vector3;
using interaction::Blower;

// The fan stands at the origin and blows along +z. The wall's near face is at z = 10.5 - 0.5 = 10
// and the side box's at x = 6.5 - 0.5 = 6, which are the two wind lengths the tests expect. The
// box on layer 11 stands in the stream and must not shorten it. The carrom waits behind the fan at
// z = -30, out of the wind, until a test moves it.
class BlowerTest : public testing_support::SceneFixture {
  protected:
    BlowerTest() {
        // The registered transformations and the camera jolt are static, so they are cleared
        // before the scene is built. The destructor resets the registrations again, so none of
        // them outlives this scene.
        GameStateManager::Reset();
        camera::CameraManager::cameraJigger = 0;
        // Without gravity the carrom keeps its height, and a change of its velocity comes from the
        // wind alone.
        scene().AddSystem<engine::PhysicsWorld>().SetGravity({0, 0, 0});
        AddTemplate("test_wind", R"({"name": "Wind", "layer": 9, "components": [
            {"type": "BoxCollider", "isTrigger": true}, {"type": "WindArea", "power": 50}]})");
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [{"type": "EffectManager"}]},
            {"name": "Fan", "components": [{"type": "BoxCollider", "size": [1, 1, 0.5]},
              {"type": "Blower", "windArea": {"template": "test_wind"}}],
             "children": [{"name": "Stream", "rotation": [90, 0, 0],
                           "components": [{"type": "ParticleSystem"}]}]},
            {"name": "Wall", "position": [0, 0, 10.5], "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]},
            {"name": "Side", "position": [6.5, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 30]}]},
            {"name": "Passable", "layer": 11, "position": [0, 0, 4], "components": [{"type": "BoxCollider"}]},
            {"name": "Carrom", "position": [0, 0, -30], "components": [
              {"type": "Rigidbody", "mass": 20, "useGravity": false, "freezeRotation": true},
              {"type": "CylinderCollider", "radius": 0.5, "height": 0.25},
              {"type": "Player", "durability": {"ref": "Carrom"}, "rigid": {"ref": "Carrom"}},
              {"type": "Durability", "durability": 20, "maxDurability": 24}]}]})");
        // EXPECT, because a fatal assertion can't be used in a constructor.
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        blower = scene().Find("Board/Fan")->GetComponent<Blower>();
        carrom = scene().Find("Board/Carrom")->GetComponent<player::Player>();
    }
    ~BlowerTest() override { GameStateManager::Reset(); }

    // Runs the level's fixed steps on the blower for `seconds`, noting each switch as (time, on).
    std::vector<std::pair<float, bool>> Run(float seconds) {
        // Calls the blower directly instead of stepping the scene, so only the timetable advances.
        // IsWork is asked before every Work, since a locked, paused or finished timetable must not
        // move on.
        std::vector<std::pair<float, bool>> switches;
        // Rounded and not cut off: 9.5 / 0.02 in floats can land just under 475 and would lose a
        // step.
        const int steps = static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime));
        for (int i = 1; i <= steps; ++i) {
            bool before = blower->triggered;
            if (blower->IsWork())
                blower->Work();
            if (blower->triggered != before)
                switches.emplace_back(static_cast<float>(i) * engine::Time::fixedDeltaTime,
                                      blower->triggered);
        }
        return switches;
    }
    static void ExpectSwitches(const std::vector<std::pair<float, bool>>& got,
                               const std::vector<std::pair<float, bool>>& expected) {
        // A fatal check, so that the loop never indexes past the shorter list. It leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Summed fixed steps fall a hair short of a round time: within one step.
            EXPECT_NEAR(got[i].first, expected[i].first, engine::Time::fixedDeltaTime + 1e-3f) << i;
            EXPECT_EQ(got[i].second, expected[i].second) << i;
        }
    }
    engine::Transform& Wind() { return blower->windAreaInstance->transform(); }

    Blower* blower;
    player::Player* carrom;
};

TEST_F(BlowerTest, TheWindReachesToTheFirstSolidSurfaceInFront) {
    Step();
    // The wall's near face at z = 10 sets the length. The wind box is centred halfway at z = 5 and
    // stretched to 10 along z.
    EXPECT_FLOAT_EQ(blower->windLength, 10.0f);
    EXPECT_NEAR(Wind().position().z, 5.0f, 1e-5f);
    EXPECT_NEAR(Wind().position().x, 0.0f, 1e-5f);
    EXPECT_EQ(Wind().localScale(), Vector3(2, 2, 10));
    ASSERT_TRUE(blower->particle);
    // The particle lifetime follows the length, so the visible stream ends where the wind does: 10
    // gives 0.1 here, and 6 gives 0.06 in the next test.
    EXPECT_NEAR(blower->particle->startLifetime, 0.1f, 1e-6f);
    EXPECT_TRUE(blower->particle->emission);
    EXPECT_TRUE(blower->wind->on());
    EXPECT_EQ(GameStateManager::status.size(), 1u) << "registered as a transformation";
}

TEST_F(BlowerTest, TurningARunningBlowerReAimsItInTheSameFrameAndAStoppedOneDoesNot) {
    Step();
    blower->transform().SetRotation(engine::math::Euler(0, 90, 0));  // facing +x
    Step();
    // The side box's near face is at x = 6, so the centre of the wind moves to x = 3.
    EXPECT_FLOAT_EQ(blower->windLength, 6.0f);
    EXPECT_NEAR(Wind().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(blower->particle->startLifetime, 0.06f, 1e-6f);

    blower->Toggle();  // no timetable: a switch, off
    EXPECT_FALSE(blower->triggered);
    EXPECT_FALSE(blower->wind->on());
    EXPECT_FALSE(blower->particle->emission);
    blower->transform().SetRotation(engine::math::Euler(0, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(blower->windLength, 6.0f) << "off: not aimed again";
    blower->Toggle();
    EXPECT_FLOAT_EQ(blower->windLength, 10.0f) << "switched on: aimed again";
}

// An entry is a state and the seconds to wait before switching to it. The blower starts on, goes
// off after 2 s and on again 1 s later; then the list starts over, so the pattern repeats every 3
// s.
TEST_F(BlowerTest, ALoopingTimetableSwitchesAtTheAuthoredTimes) {
    blower->blowerSequence = {{false, 2}, {true, 1}};
    Step();
    ExpectSwitches(Run(9.5f),
                   {{2, false}, {3, true}, {5, false}, {6, true}, {8, false}, {9, true}});
}

// One pass takes 3 s, so the other 3 s of the run bring no switch. Unlock starts again at entry 0
// with its full 2 s wait.
TEST_F(BlowerTest, WithoutLoopTheTimetableStaysInItsLastStateUntilUnlocked) {
    blower->blowerSequence = {{false, 2}, {true, 1}};
    blower->loop = false;
    Step();
    ExpectSwitches(Run(6), {{2, false}, {3, true}});
    EXPECT_FALSE(blower->IsWork());
    EXPECT_TRUE(blower->triggered);
    blower->Unlock();
    EXPECT_TRUE(blower->IsWork());
    EXPECT_EQ(blower->currentSequence, 0);
    ExpectSwitches(Run(2.5f), {{2, false}});
}

// The first switch comes at 1.5 + 2 = 3.5 s. Lock returns to entry 0 but does not bring the delay
// back, so the next one comes after 2 s and not after 3.5 s.
TEST_F(BlowerTest, TheStartDelayIsSpentOnceAndNotAfterALock) {
    blower->blowerSequence = {{false, 2}, {true, 1}};
    blower->startDelay = 1.5f;
    Step();
    ExpectSwitches(Run(3.6f), {{3.5f, false}});
    blower->Lock();
    EXPECT_TRUE(blower->triggered) << "back to the authored switch";
    EXPECT_EQ(blower->currentSequence, 0);
    ExpectSwitches(Run(2.1f), {{2, false}});
}

// With a timetable, Toggle pauses and resumes instead of switching the wind. No Work ran before
// the last Toggle, so the full second is still to wait.
TEST_F(BlowerTest, AKeyWaitsTheTimetableAndAButtonPausesIt) {
    blower->blowerSequence = {{false, 1}};
    blower->requireKey = true;
    Step();
    EXPECT_FALSE(blower->IsWork());
    blower->Unlock();
    EXPECT_TRUE(blower->IsWork());
    blower->Toggle();
    EXPECT_FALSE(blower->IsWork()) << "a button pauses it";
    blower->Toggle();
    ExpectSwitches(Run(1.1f), {{1, false}});
}

TEST_F(BlowerTest, WithoutATimetableAnOffBlowerWaitsForAKeyOrAButton) {
    // Set before the first Step, so that off counts as the authored state, to which Lock returns
    // at the end.
    blower->triggered = false;
    Step();
    EXPECT_FALSE(blower->IsWork());
    EXPECT_FALSE(blower->wind->on());
    blower->Unlock();
    EXPECT_TRUE(blower->triggered);
    EXPECT_TRUE(blower->wind->on());
    EXPECT_FLOAT_EQ(blower->windLength, 10.0f);
    blower->Lock();
    EXPECT_FALSE(blower->triggered);
}

// At 2.5 s the blower is off with 0.5 s of the second entry spent, and that is the snapshot.
// Running on to 3.74 s passes the switch at 3 s, so the revert has to restore the state, the entry
// and the time within it. A revert leaves the snapshot in place and registers nothing twice.
TEST_F(BlowerTest, ARevertPutsTheTimetableBackAsAtTheCheckpoint) {
    blower->blowerSequence = {{false, 2}, {true, 1}};
    Step();
    Run(2.5f);  // off, half a second into the second entry
    GameStateManager::StatUpdate();
    Run(1.24f);  // on again
    ASSERT_TRUE(blower->triggered);
    GameStateManager::StatRevert();
    EXPECT_FALSE(blower->triggered);
    EXPECT_EQ(blower->currentSequence, 1);
    EXPECT_NEAR(blower->currentTime, 0.5f, 1e-4f);
    GameStateManager::StatRevert();
    EXPECT_NEAR(blower->currentTime, 0.5f, 1e-4f) << "the same snapshot, again";
    EXPECT_EQ(GameStateManager::status.size(), 1u);
}

TEST_F(BlowerTest, OnlyTheGeneralObjectTypeIsASnapshot) {
    Step();
    // Caught by hand because the message is compared too, and EXPECT_THROW looks only at the type.
    try {
        blower->GetData<float>();
        FAIL() << "no failure";
    } catch (const transformation::TransformationTypeError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Invalid type for this transformation data: Expected std::any, got floatinstead.");
    }
    EXPECT_THROW(blower->SetData(transformation::TransformationData<engine::Vector3>()),
                 transformation::TransformationTypeError);
    EXPECT_THROW(blower->GetData<engine::Quaternion>(), transformation::TransformationTypeError);
    auto data = blower->GetData<std::any>();
    EXPECT_TRUE(data.stat);
    EXPECT_FALSE(data.starting.has_value());
}

TEST_F(BlowerTest, TheWindPushesACarromInsideEveryStepAndDropsItWhenDestroyed) {
    Step();
    carrom->transform().SetPosition({0, 0, 2});
    // Moving the transform alone does not add the carrom to the wind's list; a physics step has to
    // report the trigger contact first.
    Step();  // the trigger sees it enter
    ASSERT_EQ(blower->wind->players.size(), 1u);
    engine::Rigidbody* body = carrom->rigid.get();
    // Clears whatever speed the step above gave it, so that the next check measures exactly one
    // push.
    body->SetVelocity({0, 0, 0});
    Step(1, engine::Time::fixedDeltaTime);  // one fixed step: the push, then the physics

    // A force of 50 for one step of 0.02 s on 20 units of mass.
    EXPECT_NEAR(body->velocity().z, 50 * 0.02f / 20, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);

    blower->Toggle();  // off: no push, but still tracked
    body->SetVelocity({0, 0, 0});
    Step(1, engine::Time::fixedDeltaTime);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-6f);
    EXPECT_EQ(blower->wind->players.size(), 1u);

    blower->Toggle();
    carrom->gameObject().SetActive(false);
    // Called directly, without a physics step, so it is the wind's own pass over its list that
    // drops the inactive carrom and not a trigger exit.
    blower->wind->FixedUpdate();
    EXPECT_TRUE(blower->wind->players.empty());
}

// The contact is built by hand and passed straight to CollideAction, so no physics step is
// involved. The carrom moves along +z against a normal of -z, a head-on hit. It costs one point of
// durability, 20 to 19, and leaves the blower running.
TEST_F(BlowerTest, TheFansBodyHurtsALittleAndJoltsTheCamera) {
    Step();
    carrom->rigid->SetVelocity({0, 0, 10});
    engine::Collision collision;
    collision.contacts.push_back({{1, 2, 3}, {0, 0, -1}, 0.0f, {}, {}});
    blower->CollideAction(*carrom, collision);
    EXPECT_EQ(carrom->durability->durability, 19);
    EXPECT_FLOAT_EQ(camera::CameraManager::cameraJigger, 1.0f);
    const auto& played = controller::EffectManager::Instance()->played;
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].effect, Effect::ShockWave);
    EXPECT_NEAR(played[0].size.x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(played[0].duration, 1.2f);
    EXPECT_TRUE(blower->triggered);
}

// 350 + 90 * 0.2 = 368 degrees, which wraps to 8. The up vector then leans towards -x by sin(8
// degrees), about 0.139, which shows that the blade turns about its local z axis.
TEST_F(BlowerTest, TheBladeTurnsAndWrapsOnce) {
    engine::GameObject& object = scene().CreateGameObject("Blade");
    auto& blade = object.AddComponent<interaction::BlowerBlade>();
    blade.speed = 90;
    blade.angle = 350;
    blade.Turn(0.2f);
    EXPECT_NEAR(blade.angle, 8.0f, 1e-4f);
    Vector3 up = object.transform().localRotation() * engine::math::UP;
    EXPECT_NEAR(up.x, -std::sin(8.0f * engine::math::DEG_TO_RAD), 1e-4f);
}

}  // namespace
