/*
 * Plays a single piece on a bare floor and checks how it slows, stops, wears, heals and glides,
 * then how a finger's pull becomes a shot. Fixtures build on one another: the first makes the
 * scene, the next adds a touch input driven by direct calls, and the last feeds that input
 * recorded frames through the input system. The pull tests read the result from the input's rate
 * and force and from the count of moves left. That count, the screen size and the input frame are
 * static, so tests set or restore them. The indicator arrows are checked apart, in scenes of their
 * own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/IndicatorArrowController.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"
#include "game/piece/TouchInput.h"
#include "support/SceneFixture.h"

namespace {

using camera::CameraManager;
using engine::Vector3;

// One piece on a floor, without the game flow around it.
class PieceTest : public testing_support::SceneFixture {
  protected:
    // The cylinder is 0.25 high and centred at y 0.125, so its underside starts at y 0. Glide
    // targets in the tests use the same 0.125 to stay at rest height.
    PieceTest() {
        scene().AddSystem<engine::PhysicsWorld>();
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40], "components": [{"type": "BoxCollider"}]},
            {"name": "Carrom", "position": [0, 0.125, 0], "components": [
              {"type": "Rigidbody", "freezeRotation": true},
              {"type": "CylinderCollider", "radius": 0.5, "height": 0.25},
              {"type": "Player", "durability": {"ref": "Carrom"}, "movement": {"ref": "Carrom"},
               "rigid": {"ref": "Carrom"}},
              {"type": "Movement", "decayRate": 1, "magThreshold": 0.4},
              {"type": "Durability"}]}]})");
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        carrom = scene().Find("Board/Carrom");
        player = carrom->GetComponent<player::Player>();
        body = carrom->GetComponent<engine::Rigidbody>();
        movement = carrom->GetComponent<player::Movement>();
    }

    // Borrowed from the scene, and looked up anew for each test, since GoogleTest constructs a
    // fresh fixture every time.
    engine::GameObject* carrom;
    player::Player* player;
    engine::Rigidbody* body;
    player::Movement* movement;
};

TEST_F(PieceTest, FrictionKeepsOneMinusDecayTimesTheStepOfTheVelocity) {
    Step(1, 0.02f);  // settle the piece into the world
    // With decayRate 1 and a step of 0.02 the factor is 1 - 1 x 0.02 = 0.98, so 20 becomes about
    // 19.6.
    body->SetVelocity({20, 0, 0});
    Step(1, 0.02f);
    // 98 % of the speed survives the game's friction (the floor's own is tiny here).
    EXPECT_NEAR(body->velocity().x, 20 * 0.98f, 0.2f);
    // The expected zoom is sin(30 degrees) x 24 = 12. It is static, so it is read from the class
    // and not from a camera object.
    EXPECT_NEAR(CameraManager::velocityZoom, std::sin(engine::math::PI / 6) * 24,
                0.5f);  // ~20 units/s

    movement->decayRate = 60;  // decayRate x dt >= 1 stops it dead
    // Here 60 x 0.02 = 1.2, and a plain 1 - 1.2 = -0.2 would send the piece backwards. The speed
    // must end at zero instead.
    Step(1, 0.02f);
    EXPECT_NEAR(engine::math::Magnitude(body->velocity()), 0.0f, 1e-3f);
    EXPECT_NEAR(CameraManager::velocityZoom, 0.0f, 1e-3f);
}

TEST_F(PieceTest, APieceCountsAsMovingOnlyAboveOneUnitPerSecond) {
    Step(1, 0.02f);
    // 0.9 is above magThreshold (0.4) but below one unit per second, so the piece still slides
    // without counting as moving.
    body->SetVelocity({0, 0, 0.9f});
    Step(1, 0.02f);
    EXPECT_FALSE(player->isMoving);
    body->SetVelocity({0, 0, 5});
    Step(1, 0.02f);
    EXPECT_TRUE(player->isMoving);
    // At 0.98 a step, 4.9 needs about 125 steps to fall below 0.4, so 200 leave room to spare.
    Step(200, 0.02f);  // it slows below magThreshold and is stopped
    EXPECT_FALSE(player->isMoving);
    EXPECT_LT(engine::math::Magnitude(body->velocity()), 1e-3f);  // only the floor's settling
}

TEST_F(PieceTest, HitPointsWearOffToDeathAndHealUpToTheMaximum) {
    auto* durability = carrom->GetComponent<player::Durability>();
    for (int i = 0; i < 15; ++i)
        durability->WearOff(1);
    EXPECT_TRUE(carrom->activeSelf());
    durability->WearOff();
    EXPECT_FALSE(carrom->activeSelf());  // the 16th contact kills a fresh piece
    // Set directly to start from a known value: 20 + 8 = 28 is cut to the maximum of 24. The piece
    // is still inactive from its death above.
    durability->durability = 20;
    durability->Heals(8);
    EXPECT_EQ(durability->durability, 24);
}

TEST_F(PieceTest, AGlideLandsExactlyOnItsTarget) {
    Step(1, 0.02f);
    movement->ForceMove({10, 0.125f, 0});
    EXPECT_TRUE(movement->forceMove);
    int steps = 0;
    // ForceMove only starts the glide and the steps carry it on until forceMove clears. The bound
    // makes an endless glide fail the check below rather than hang the run.
    while (movement->forceMove && steps < 200) {
        Step(1, 0.02f);
        ++steps;
    }
    EXPECT_LT(steps, 200);
    // Set exactly on the target; the physics step after it only settles it on the floor.
    EXPECT_NEAR(engine::math::Distance(carrom->transform().position(), {10, 0.125f, 0}), 0.0f,
                1e-4f);
}

// The flick input with no indicator, guide line or camera: the pull and release maths.
class FlickTest : public PieceTest {
  protected:
    // Needs the piece from PieceTest. The manager's carrom and moveLeft are static, so they are
    // set again for each test and do not carry over from the one before.
    FlickTest() {
        input = &scene().CreateGameObject("Input").AddComponent<player::TouchInput>();
        input->maxPower = 1000;
        input->maxDistance = 300;
        input->triggerDistance = 20;
        controller::GameCarromManager::carrom = carrom;
        controller::GameCarromManager::moveLeft = 2;
    }
    // Presses at the middle of the screen and releases `pull` pixels lower, with no Update between
    // the calls. Shooting is enabled each time because the last move switches it off.
    void Flick(float pull) {
        input->movementEnabled = true;
        input->StartDrag({270, 480, 0});
        input->lastPosition = {270, 480, 0};
        input->EndDrag({270, 480 - pull, 0});
    }
    player::TouchInput* input;
};

// The pulls are screen pixels of the 540 x 960 test screen: half the reference pixels that
// maxDistance and triggerDistance are read in.
TEST_F(FlickTest, PowerFollowsAQuarterSineOfThePullAndTheDeadZoneShootsNothing) {
    // 7.5 pixels are 15 reference pixels, inside the trigger distance of 20, so no move is spent.
    Flick(7.5f);
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 2);
    // 75 pixels are 150 of 300 reference pixels, half a full pull: sin(0.5 x 90 degrees) =
    // sqrt(0.5). Pulling down the screen shoots along +z.
    Flick(75);
    EXPECT_NEAR(input->enddrag_rate, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(input->enddrag_force, Vector3(0, 0, 1000 * input->enddrag_rate));
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 1);
    // 600 reference pixels, twice maxDistance, still give a rate of 1.
    Flick(300);
    EXPECT_FLOAT_EQ(input->enddrag_rate, 1.0f);
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 0);
    EXPECT_FALSE(input->movementEnabled);  // the last move locks shooting
}

TEST_F(FlickTest, TheSamePullAcrossTheScreenShootsAlikeOnEveryScreenSize) {
    const int sizes[][2] = {{540, 960}, {1080, 1920}, {720, 1280}, {1440, 3040}, {600, 800}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::width = width;
        engine::Screen::height = height;
        // Each flick spends a move, so the count is refilled for every size.
        controller::GameCarromManager::moveLeft = 2;
        // 150 reference pixels, scaled as the interface is.
        Flick(150.0f * std::sqrt(width / 1080.0f * height / 1920.0f));
        EXPECT_NEAR(input->enddrag_rate, std::sqrt(0.5f), 1e-4f);
    }
    // The screen size is static and later tests count on 540 x 960.
    engine::Screen::width = 540;
    engine::Screen::height = 960;
}

TEST_F(FlickTest, ASecondFingerCancelsThePullUntilEveryFingerIsUp) {
    using engine::Touch;
    using engine::TouchPhase;
    // Replaces the whole input frame by hand, without an input system, so each call must be
    // followed by Update to be seen.
    auto frame = [](std::vector<Touch> touches) {
        engine::InputState state;
        state.touches = std::move(touches);
        engine::Input::SetFrame(std::move(state));
    };
    frame({{0, {270, 480}, {0, 0}, TouchPhase::Began}});
    input->Update();
    EXPECT_TRUE(input->dragged);
    frame(
        {{0, {270, 450}, {0, -30}, TouchPhase::Moved}, {1, {100, 100}, {0, 0}, TouchPhase::Began}});
    input->Update();
    EXPECT_FALSE(input->dragged);
    // Released 180 pixels below the press, this would be a full-power shot if the pull were still
    // alive.
    frame({{0, {270, 300}, {0, 0}, TouchPhase::Ended}});  // one finger left: still ignored
    input->Update();
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 2);
    engine::Input::Reset();
}

// The flick fed by recorded frames through the input system, as a finger gives them.
class RecordedFlickTest : public FlickTest {
  protected:
    // The raw pointer is taken before the source moves into the input system, which then owns it.
    // `feed` is valid as long as that system keeps the source.
    RecordedFlickTest() {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        feed = source.get();
        scene().AddSystem<engine::InputSystem>(std::move(source));
    }
    // One recorded frame for one step, so the calls in a test read as consecutive frames.
    void Frame(std::vector<engine::TouchEvent> events) {
        engine::InputFrame frame;
        frame.touches = std::move(events);
        feed->Push(frame);
        Step();
    }
    static constexpr auto Down = engine::TouchEventType::Down;
    static constexpr auto Move = engine::TouchEventType::Move;
    static constexpr auto Up = engine::TouchEventType::Up;
    engine::ScriptedInputSource* feed;
};

TEST_F(RecordedFlickTest, TheShotIsTheSameWhateverTheFirstFrameMoved) {
    std::vector<Vector3> forces;
    // The finger ends 60 pixels below the press in each round; only the part travelled within the
    // press's own frame differs. Measured from where that frame ended, a first move of 40 would
    // leave a pull of just 20.
    for (float firstMove : {0.0f, 20.0f, 40.0f}) {
        SCOPED_TRACE(firstMove);
        controller::GameCarromManager::moveLeft = 2;
        input->movementEnabled = true;
        Frame({{0, Down, {270, 480}}, {0, Move, {270, 480 - firstMove}}});
        Frame({{0, Move, {270, 420}}});
        Frame({{0, Up, {270, 420}}});
        EXPECT_EQ(controller::GameCarromManager::moveLeft, 1);
        // 60 pixels of the 540 x 960 screen are 120 of the 300 reference pixels of a full pull.
        EXPECT_NEAR(input->enddrag_rate, std::sin(36 * engine::math::DEG_TO_RAD), 1e-5f);
        forces.push_back(input->enddrag_force);
    }
    EXPECT_EQ(forces[1], forces[0]);
    EXPECT_EQ(forces[2], forces[0]);
}

TEST_F(RecordedFlickTest, LettingGoBackAtThePressPointCancelsThePull) {
    Frame({{0, Down, {270, 480}}, {0, Move, {270, 440}}});
    Frame({{0, Move, {270, 380}}});
    EXPECT_TRUE(input->dragged);
    // (3, 3) pixels from the press is about 4.2, or 8.5 reference pixels, under the trigger
    // distance of 20.
    Frame({{0, Move, {273, 477}}});  // back inside the dead zone of the press point
    Frame({{0, Up, {273, 477}}});
    // Gives a shot that was wrongly fired time to show in the velocity.
    Step(10);
    EXPECT_FALSE(input->dragged);
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 2);
    EXPECT_EQ(input->enddrag_force, Vector3(0, 0, 0));
    EXPECT_LT(engine::math::Magnitude(body->velocity()), 1e-3f);
}

TEST(IndicatorArrows, LightAlongTheShotAndGrowWithIt) {
    struct Case {
        Vector3 direction;
        float scale[4];  // right, down, left, up
        float alpha[4];
    };
    // Each arrow grows by 0.25 and brightens by 0.4 times the part of the direction that points
    // its way: 0.6 to the right gives 1 + 0.15 = 1.15 and 0.5 + 0.24 = 0.74. A zero direction
    // leaves all four at rest.
    const Case cases[] = {
        {{0, 1, 0}, {1, 1, 1, 1.25f}, {0.5f, 0.5f, 0.5f, 0.9f}},
        {{0.6f, 0.8f, 0}, {1.15f, 1, 1, 1.2f}, {0.74f, 0.5f, 0.5f, 0.82f}},
        {{0, 0, 0}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        engine::Scene scene;
        auto& frame = scene.CreateGameObject("Frame");
        // The order of creation is the child index, and it must match the order of the scale and
        // alpha columns.
        for (const char* name : {"Right", "Down", "Left", "Up"}) {
            auto& arrow = scene.CreateGameObject(name, &frame.transform());
            arrow.AddComponent<engine::RectTransform>();
            arrow.AddComponent<engine::Image>();
        }
        auto& arrows = frame.AddComponent<player::IndicatorArrowController>();
        arrows.Refresh(c.direction);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(frame.transform().GetChild(i).localScale().x, c.scale[i], 1e-5f);
            EXPECT_NEAR(arrows.arrowImages[static_cast<std::size_t>(i)]->color.a, c.alpha[i],
                        1e-5f);
        }
    }
}

}  // namespace
