// Polars and electric lines: the graph of posts and the parents learnt at start, who kills on
// touch, the line's placement, points and jitter (worked out when looked at), lines that follow a
// moving post, the timetable, keys, and the snapshot.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/ElectricLine.h"
#include "game/level_objects/Polar.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Player.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameStateManager;
using engine::Vector3;
using interaction::ElectricLine;
using interaction::Polar;

// Sets up post A, live and parent of post B, which stands 12 units away and starts dead, with a
// carrom parked well clear of both. Parents, lines and registrations come into being on the first
// Step, so tests that need them step once before looking. Touches are simulated by calling
// CollideAction or TriggerAction, while the timetable is driven by Run. A killed carrom is merely
// deactivated, which lets one test revive it and try several ways to die.
class PolarTest : public testing_support::SceneFixture {
  protected:
    PolarTest() {
        GameStateManager::Reset();
        camera::CameraManager::cameraJigger = 0;
        // With no gravity the carrom stays where a test leaves it while frames are stepped.
        scene().AddSystem<engine::PhysicsWorld>().SetGravity({0, 0, 0});
        // Registered ahead of the board, whose polars refer to this template by name. The
        // collider's size of 2 along z matters to the line's scale: half the line's length makes
        // the box span it.
        AddTemplate("test_line", R"({"name": "Line", "layer": 11, "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2]},
            {"type": "LineRenderer"}, {"type": "ElectricLine"}]})");
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [{"type": "AudioManager"}, {"type": "EffectManager"}]},
            {"name": "A", "components": [{"type": "CylinderCollider", "radius": 0.4, "height": 1},
              {"type": "Polar", "electricLine": {"template": "test_line"}, "childPolar": [{"ref": "B"}]}]},
            {"name": "B", "position": [12, 0, 0], "components": [{"type": "CylinderCollider", "radius": 0.4, "height": 1},
              {"type": "Polar", "triggered": false, "electricLine": {"template": "test_line"}}]},
            {"name": "Carrom", "position": [0, 0, -30], "components": [
              {"type": "Rigidbody", "mass": 20, "useGravity": false, "freezeRotation": true},
              {"type": "CylinderCollider", "radius": 0.5, "height": 0.25},
              {"type": "Player", "rigid": {"ref": "Carrom"}}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        a = &PolarNamed("Board/A");
        b = &PolarNamed("Board/B");
        carrom = scene().Find("Board/Carrom")->GetComponent<player::Player>();
    }
    ~PolarTest() override { GameStateManager::Reset(); }

    Polar& PolarNamed(const std::string& path) {
        return *scene().Find(path)->GetComponent<Polar>();
    }
    ElectricLine& LineOf(Polar& polar, std::size_t i = 0) {
        // at() throws if the line has not been spawned yet, so a Step must come before the first
        // call.
        return *polar.electricLineInstances.at(i).get();
    }
    // One made-up contact is enough to call CollideAction without having the physics world produce
    // a hit.
    static engine::Collision Contact() {
        engine::Collision collision;
        collision.contacts.push_back({{1, 0, 0}, {0, 0, -1}, 0.0f, {}, {}});
        return collision;
    }
    bool Alive() const { return carrom->gameObject().activeSelf(); }
    // Just the object's active flag is set here; effects and sounds recorded by the earlier death
    // stay in their lists.
    void Revive() { carrom->gameObject().SetActive(true); }
    int Played(Effect effect) const {
        int n = 0;
        for (const auto& e : controller::EffectManager::Instance()->played)
            n += e.effect == effect ? 1 : 0;
        return n;
    }
    int Played(SoundEffect sound) const {
        int n = 0;
        for (SoundEffect s : controller::AudioManager::Instance()->played)
            n += s == sound ? 1 : 0;
        return n;
    }
    // The level's fixed steps on one polar for `seconds`.
    static void Run(Polar& polar, float seconds) {
        // Rounded, not truncated, because a float division can land just below a whole number and
        // would then lose a step. With a 0.02 s step, 0.9 s gives 45.
        const int steps = static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime));
        for (int i = 0; i < steps; ++i) {
            // Asked again before each step, so a polar that has no work to do is left untouched.
            if (polar.IsWork())
                polar.Work();
        }
    }

    Polar* a;
    Polar* b;
    player::Player* carrom;
};

TEST_F(PolarTest, EachParentLearnsItsChildAndSpawnsOneLine) {
    Step();
    ASSERT_EQ(a->electricLineInstances.size(), 1u);
    // B also names a line template but has no child, and a line is spawned per child.
    EXPECT_TRUE(b->electricLineInstances.empty());
    ASSERT_EQ(b->parentPolar.size(), 1u);
    EXPECT_EQ(b->parentPolar[0].get(), a);
    EXPECT_TRUE(LineOf(*a).gameObject().activeSelf());
    // The line hangs under the parent post, not under the child it reaches to.
    EXPECT_EQ(&LineOf(*a).transform().parent()->gameObject(), &a->gameObject());
    EXPECT_EQ(GameStateManager::status.size(), 2u) << "both registered as transformations";
}

TEST_F(PolarTest, ALivePostAndItsDeadChildKillAndADeadPairOnlyShakes) {
    Step();
    a->CollideAction(*carrom, Contact());
    EXPECT_FALSE(Alive()) << "touching the live post";
    Revive();
    // B's own switch is off; it kills because its parent A is live.
    b->CollideAction(*carrom, Contact());
    EXPECT_FALSE(Alive()) << "touching the dead child of a live post";
    Revive();
    LineOf(*a).TriggerAction(*carrom);
    EXPECT_FALSE(Alive()) << "crossing the line";
    EXPECT_FLOAT_EQ(camera::CameraManager::cameraJigger, 15.0f);
    Revive();

    // Switching A off disarms B and the line along with it, since B draws its deadliness from A.
    a->Toggle();  // no timetable: switched dead
    EXPECT_FALSE(LineOf(*a).gameObject().activeSelf());
    // Drops the effects of the three deaths above so that the counts below cover the two harmless
    // touches alone.
    controller::EffectManager::Instance()->played.clear();
    a->CollideAction(*carrom, Contact());
    b->CollideAction(*carrom, Contact());
    EXPECT_TRUE(Alive());
    // One shock wave for each post touched, and no death effect.
    EXPECT_EQ(Played(Effect::ShockWave), 2);
    EXPECT_EQ(Played(Effect::CarromDead), 0);
}

TEST_F(PolarTest, TheShockWaveIsSizedByTheCarromsSpeed) {
    Step();
    // A must be dead, otherwise the touch would kill the carrom instead of making a shock wave.
    a->Toggle();
    // No frame runs between this and the touch, so the speed is still exactly 5 when it is read;
    // the wave then comes out at 0.5.
    carrom->rigid->SetVelocity({0, 0, 5});
    a->CollideAction(*carrom, Contact());
    const auto& played = controller::EffectManager::Instance()->played;
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().effect, Effect::ShockWave);
    EXPECT_NEAR(played.back().size.x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(played.back().duration, 1.2f);
    EXPECT_TRUE(controller::AudioManager::Instance()->played.empty()) << "no sound";
}

TEST_F(PolarTest, ADeadPostWithTwoLiveParentsKillsOnce) {
    auto result = Build(R"({"name": "Pair", "children": [
        {"name": "P", "position": [0, 0, 10], "components": [{"type": "CylinderCollider", "radius": 0.4, "height": 1},
          {"type": "Polar", "electricLine": {"template": "test_line"}, "childPolar": [{"ref": "Q"}]}]},
        {"name": "R", "position": [12, 0, 10], "components": [{"type": "CylinderCollider", "radius": 0.4, "height": 1},
          {"type": "Polar", "electricLine": {"template": "test_line"}, "childPolar": [{"ref": "Q"}]}]},
        {"name": "Q", "position": [6, 0, 16], "components": [{"type": "CylinderCollider", "radius": 0.4, "height": 1},
          {"type": "Polar", "triggered": false}]}]})");
    // Q must have been built with both parents, or the count of deaths below would prove nothing.
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    Step();
    Polar& q = PolarNamed("Pair/Q");
    EXPECT_EQ(q.parentPolar.size(), 2u);
    q.CollideAction(*carrom, Contact());
    EXPECT_FALSE(Alive());
    // Both parents are live, yet the death is handled once: one effect and one sound, not one per
    // parent.
    EXPECT_EQ(Played(Effect::CarromDead), 1);
    EXPECT_EQ(Played(SoundEffect::Dead), 1);
}

TEST_F(PolarTest, ALineTwelveUnitsLongHasFourPointsAndJittersItsInnerOnes) {
    Step();
    ElectricLine& line = LineOf(*a);
    // The points are worked out on demand, so a Redraw is needed before the stored ones are read.
    line.Redraw();
    ASSERT_EQ(line.lineRenderer->positionCount(), 4);
    // Half of 12 is 6, which stretches the collider's z size of 2 over the whole line; x becomes 2
    // x 0.25 = 0.5 wide.
    EXPECT_EQ(line.transform().localScale(), Vector3(0.25f, 1.0f, 6.0f));
    EXPECT_NEAR(engine::math::Distance(line.transform().position(), {6, 0, 0}), 0.0f, 1e-5f);
    Vector3 forward = line.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "its forward axis runs from start to end";
    // A copy from before the loop, compared at the end to show that the jitter has moved on.
    Vector3 inner = line.lineRenderer->GetPosition(1);
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        line.Redraw();
        const engine::LineRenderer& r = *line.lineRenderer;
        // The ends never jitter. They are world positions: the first is the origin although the
        // line's own transform sits midway at (6, 0, 0).
        EXPECT_EQ(r.GetPosition(0), Vector3(0, 0, 0));
        EXPECT_EQ(r.GetPosition(3), Vector3(12, 0, 0));
        for (int i : {1, 2}) {
            // Four points over 12 units lie 12 / 3 = 4 apart, so the inner ones rest at x = 4 and
            // x = 8 and may stray by up to 1 on each axis.
            Vector3 base(4.0f * static_cast<float>(i), 0, 0);
            Vector3 offset = r.GetPosition(i) - base;
            EXPECT_LE(std::abs(offset.x), 1.0f);
            EXPECT_LE(std::abs(offset.y), 1.0f);
            EXPECT_LE(std::abs(offset.z), 1.0f);
        }
    }
    EXPECT_NE(line.lineRenderer->GetPosition(1), inner) << "drawn anew every frame";
}

// Two lines on one seed, moved alike between frames (to more points, to as many, to too few to
// jitter) and hidden for a while: the one looked at only now and then shows what the one looked
// at every frame shows, their streams stay in step, and its line renderer still catches up once
// the electric line is gone.
TEST_F(PolarTest, ALineLookedAtNowAndThenShowsWhatOneLookedAtEveryFrameShows) {
    auto line = AddTemplate("bare_line", R"({"name": "Line", "components": [
        {"type": "LineRenderer"}, {"type": "ElectricLine"}]})");
    auto spawn = [&] {
        // Reseeding before each spawn gives both lines the same random start; seeded once, the
        // second would begin further along the sequence.
        engine::Random::InitState(11);
        return scene().Instantiate(*line)->GetComponent<ElectricLine>();
    };
    ElectricLine* everyFrame = spawn();
    ElectricLine* nowAndThen = spawn();
    // Steps the scene but redraws one line alone, so the other falls behind by as many frames.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            everyFrame->Redraw();
        }
    };
    auto place = [&](const Vector3& end) {
        for (ElectricLine* electric : {everyFrame, nowAndThen})
            electric->UpdateElectric({0, 0, 0}, end);
    };
    // Reads the stored vector directly and returns a copy, so looking at the points here cannot
    // itself bring a line up to date.
    auto points = [](ElectricLine* electric) { return electric->lineRenderer->positions; };

    place({12, 0, 0});
    frames(3);
    place({12, 0, 2});  // as many points
    frames(2);
    nowAndThen->Redraw();
    EXPECT_EQ(points(nowAndThen), points(everyFrame));
    frames(1);
    place({20, 0, 0});  // more points, the last frame's kept at the front
    // This line still owes a frame from before the move. That frame has to be worked out on the
    // old segment first and the result then resized, or the two would differ.
    nowAndThen->Redraw();
    EXPECT_EQ(points(nowAndThen), points(everyFrame)) << "resized as drawn";
    frames(4);
    // Both are hidden for the same two frames, in which one is still redrawn and the other is not.
    for (ElectricLine* electric : {everyFrame, nowAndThen})
        electric->gameObject().SetActive(false);
    frames(2);
    for (ElectricLine* electric : {everyFrame, nowAndThen})
        electric->gameObject().SetActive(true);
    place({6, 0, 0});  // two points: nothing to jitter
    frames(2);
    // A length of 15 gives five points, so jitter starts again after a stretch in which no random
    // numbers were needed.
    place({15, 0, 0});
    frames(3);

    std::vector<engine::ColorVertex> drawnEveryFrame, drawnNowAndThen;
    everyFrame->lineRenderer->AppendGeometry({0, 10, 0}, drawnEveryFrame);
    nowAndThen->lineRenderer->AppendGeometry({0, 10, 0}, drawnNowAndThen);  // the draw looks
    ASSERT_EQ(points(nowAndThen).size(), 5u);
    EXPECT_EQ(points(nowAndThen), points(everyFrame));
    // Both ends have y = 0, so a non-zero value here shows that the match above is not between two
    // unjittered lines.
    EXPECT_NE(points(nowAndThen)[2].y, 0.0f) << "the inner points jitter";
    ASSERT_EQ(drawnNowAndThen.size(), drawnEveryFrame.size());
    for (std::size_t i = 0; i < drawnEveryFrame.size(); ++i)
        EXPECT_EQ(drawnNowAndThen[i].position, drawnEveryFrame[i].position) << i;
    frames(1);
    nowAndThen->Redraw();
    EXPECT_EQ(points(nowAndThen), points(everyFrame)) << "the next frame too";

    frames(1);
    // Taken before the electric line is destroyed, because the pointer to that component may not
    // be used afterwards. The renderer stays on its object.
    engine::LineRenderer& left = *nowAndThen->lineRenderer;
    scene().DestroyImmediate(*nowAndThen);
    std::vector<engine::ColorVertex> drawn;
    // Drawing alone must supply the frame missed since the last Redraw, although the component
    // that computes the jitter has gone.
    left.AppendGeometry({0, 10, 0}, drawn);
    EXPECT_EQ(left.positions, points(everyFrame)) << "the renderer left behind catches up";
}

TEST_F(PolarTest, ShortLinesDrawNothingButStillKill) {
    Step();
    ElectricLine& line = LineOf(*a);
    line.UpdateElectric({0, 0, 0}, {5, 0, 0});
    // The counts fit the length divided by 3, rounded down: 5 gives 1, 2 gives 0 and 12 gives 4.
    // One point is too few to draw a segment.
    EXPECT_EQ(line.lineRenderer->positionCount(), 1);
    line.UpdateElectric({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(line.lineRenderer->positionCount(), 0);
    EXPECT_EQ(line.transform().localScale(), Vector3(0.25f, 1.0f, 1.0f));
    // A later frame must not bring points back.
    Step();
    EXPECT_EQ(line.lineRenderer->positionCount(), 0);
    line.TriggerAction(*carrom);
    EXPECT_FALSE(Alive());
}

TEST_F(PolarTest, MovingAChildRePlacesItsParentsLineLiveOrNot) {
    Step();
    b->transform().SetPosition({12, 0, 5});
    // The move is noticed during the frame; nothing tells the polar about it directly.
    Step();
    EXPECT_EQ(LineOf(*a).endPosition, Vector3(12, 0, 5));
    EXPECT_EQ(b->position, Vector3(12, 0, 5));

    a->Toggle();  // dead: its line hidden, still placed
    b->transform().SetPosition({0, 0, 9});
    Step();
    EXPECT_EQ(LineOf(*a).endPosition, Vector3(0, 0, 9));
    EXPECT_FALSE(LineOf(*a).gameObject().activeSelf());
    // Shown again without another step, already reaching to where B was moved while the line was
    // hidden.
    a->Toggle();
    EXPECT_TRUE(LineOf(*a).gameObject().activeSelf());
}

TEST_F(PolarTest, ALoopingTimetableHidesAndShowsTheLines) {
    // Set before the first Step, so the polar starts with its timetable in place. Each entry waits
    // its seconds and then switches: dead at 1 s, live at 2 s, then around again to dead at 3 s.
    a->polarSequence = {{false, 1}, {true, 1}};
    Step();
    ElectricLine& line = LineOf(*a);
    // The checks at 0.9, 1.1, 2.1 and 3.1 s keep 0.1 s clear of each switch, so step rounding
    // cannot decide them.
    Run(*a, 0.9f);
    EXPECT_TRUE(line.gameObject().activeSelf());
    Run(*a, 0.2f);  // 1.1 s
    EXPECT_FALSE(line.gameObject().activeSelf());
    EXPECT_FALSE(a->triggered);
    Run(*a, 1.0f);  // 2.1 s
    EXPECT_TRUE(line.gameObject().activeSelf());
    Run(*a, 1.0f);  // 3.1 s
    EXPECT_FALSE(line.gameObject().activeSelf());
    EXPECT_TRUE(a->IsWork());
}

TEST_F(PolarTest, ADeadPostWithoutATimetableIsMadeLiveByAKey) {
    Step();
    b->Unlock();
    // B has no line to show its state, so its flag is checked, while A below is judged by its
    // line.
    EXPECT_TRUE(b->triggered);
    b->Lock();
    EXPECT_FALSE(b->triggered);
    a->Lock();  // no timetable: a lock switches it dead
    EXPECT_FALSE(LineOf(*a).gameObject().activeSelf());
    a->Unlock();
    EXPECT_TRUE(LineOf(*a).gameObject().activeSelf());
}

TEST_F(PolarTest, ARevertPutsTheSwitchAndTheTimetableBack) {
    a->polarSequence = {{false, 1}, {true, 1}};
    Step();
    // A goes dead at 1 s, which leaves the timetable 0.5 s into its second entry, index 1, when
    // the snapshot is taken.
    Run(*a, 1.5f);
    GameStateManager::StatUpdate();
    Run(*a, 0.7f);
    // At 2.2 s the post is live again. Without this change since the snapshot, the checks after
    // the revert could pass with nothing restored.
    ASSERT_TRUE(a->triggered);
    GameStateManager::StatRevert();
    EXPECT_FALSE(a->triggered);
    EXPECT_FALSE(LineOf(*a).gameObject().activeSelf());
    EXPECT_EQ(a->currentSequence, 1);
    // The margin is slightly more than one 0.02 s step, allowing the switch to fall a step early
    // or late.
    EXPECT_NEAR(a->currentTime, 0.5f, 0.021f);
    // Asking for the snapshot as the wrong type throws instead of returning a misread value.
    EXPECT_THROW(a->GetData<float>(), transformation::TransformationTypeError);
}

}  // namespace
