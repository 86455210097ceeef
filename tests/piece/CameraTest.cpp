/*
 * Checks how the camera answers to the carrom it follows and to the shared values in
 * CameraManager. A test writes a zoom, a wobble or a pan, runs a step and reads back the camera's
 * transform or the changed value. These values and the GameCarromManager handles are static, so
 * they belong to no single scene. Where one effect is measured, a step is run beforehand so that
 * the measured step is not the camera's first.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventList.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/CameraControl.h"
#include "game/piece/CameraFollow.h"
#include "game/piece/CameraManager.h"
#include "support/SceneFixture.h"

namespace {

using camera::CameraManager;
using engine::Vector3;

class CameraTest : public testing_support::SceneFixture {
  protected:
    CameraTest() {
        auto result = Build(R"({"name": "Root", "children": [
            {"name": "Camera", "position": [0, 30, -40], "rotation": [45, 0, 0], "components": [
              {"type": "Camera"},
              {"type": "CameraFollow", "positionSpeed": 1, "rotationSpeed": 1, "originalHeight": 30,
               "maxCameraMovement": [5, 5, 5], "minCameraMovement": [-5, -5, -5]},
              {"type": "CameraControl", "cameraMoveRate": 0.5}]},
            {"name": "Carrom", "position": [3, 0.125, 7]},
            {"name": "Effect"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        cam = &scene().Find("Root/Camera")->transform();
        // The JSON gives the camera no reference to the carrom or the effect; both are handed over
        // through these statics, so they are set before the first step.
        controller::GameCarromManager::carrom = scene().Find("Root/Carrom");
        controller::GameCarromManager::indicatorInstance = scene().Find("Root/Effect");
    }
    engine::Transform* cam;
};

TEST_F(CameraTest, AtRestItSettlesBehindTheCarromAtItsRestHeight) {
    Step(3, 0.02f);
    Vector3 p = cam->position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, 30, 1e-4f);
    EXPECT_NEAR(p.z, 7 + camera::CameraFollow::CAMERA_Z, 1e-4f);
    EXPECT_NEAR(cam->eulerAngles().x, 45, 1e-2f);
}

TEST_F(CameraTest, ButtonsMayRaiseOrLowerTheRestHeight) {
    auto* follow = scene().Find("Root/Camera")->GetComponent<camera::CameraFollow>();
    engine::EventList onClick;
    ASSERT_TRUE(onClick.AddBinding(*follow, "TransformHeight", 4.5f));
    ASSERT_TRUE(onClick.AddBinding(*follow, "TransformHeight", -2));  // a whole number will do
    Step(1, 0.02f);
    onClick.Invoke();
    Step(3, 0.02f);
    // 30 + 4.5 - 2 = 32.5: both bindings run in one Invoke and their changes add up.
    EXPECT_NEAR(cam->position().y, 32.5f, 1e-4f);
}

TEST_F(CameraTest, ThePullSinksItAndTheSpeedRaisesIt) {
    Step(1, 0.02f);
    CameraManager::dragZoom = -24;
    Step(1, 0.02f);
    // The zooms add to the rest height of 30: 30 - 24 = 6 here and 30 + 24 = 54 below, each
    // reached within one step.
    EXPECT_NEAR(cam->position().y, 6, 1e-4f);
    CameraManager::dragZoom = 0;
    CameraManager::velocityZoom = 24;
    Step(1, 0.02f);
    EXPECT_NEAR(cam->position().y, 54, 1e-4f);
}

TEST_F(CameraTest, AWobbleTurnsAFifthOfACyclePerStepAndFades) {
    Step(1, 0.02f);
    CameraManager::cameraJigger = 15;
    Step(1, 0.02f);  // phase 72 degrees: yaw = sin 72 x 15
    // The yaw is about 14.27 degrees, worked out with the full 15 and not with the 13.5 left after
    // this step's fade. DeltaAngle keeps the comparison right even if the angle is reported a full
    // turn away.
    EXPECT_NEAR(engine::math::DeltaAngle(0, cam->eulerAngles().y),
                std::sin(72 * engine::math::DEG_TO_RAD) * 15, 1e-2f);
    EXPECT_NEAR(CameraManager::cameraJigger, 15 * (1 - 0.1f), 1e-4f);
}

TEST_F(CameraTest, APanOutsideItsBoundsIsEasedBackAndTheEffectPulses) {
    Step(1, 0.02f);
    CameraManager::controlVector = {9, 0, 0};
    CameraManager::indicatorJigger = 2.5f;
    Step(1, 0.02f);
    EXPECT_NEAR(CameraManager::controlVector.x, 9 - 4 * 0.2f, 1e-4f);  // 5 + (9 - 5) x (1 - 10 dt)
    Vector3 scale = scene().Find("Root/Effect")->transform().localScale();
    EXPECT_NEAR(scale.x, 1.5f + std::sin(9 * engine::math::DEG_TO_RAD) * 2.5f, 1e-4f);
    EXPECT_EQ(scale.y, 0.0f);
}

TEST_F(CameraTest, WithNoCarromItStaysAndClearsThePull) {
    Step(1, 0.02f);
    Vector3 before = cam->position();
    // With the handle emptied the camera has no target: it must hold its place and zero both
    // inputs, so that no old pull lingers.
    controller::GameCarromManager::carrom.Reset();
    CameraManager::dragZoom = -10;
    CameraManager::controlVector = {1, 2, 3};
    Step(1, 0.02f);
    EXPECT_EQ(cam->position(), before);
    EXPECT_EQ(CameraManager::dragZoom, 0);
    EXPECT_EQ(CameraManager::controlVector, Vector3(0));
}

TEST_F(CameraTest, TwoFingersPanAgainstTheirMotion) {
    Step(1);  // a frame of 1/60 s
    CameraManager::controlVector = {0, 0, 0};
    engine::InputState state;
    state.touches = {{0, {100, 100}, {10, -20}, engine::TouchPhase::Moved},
                     {1, {300, 100}, {0, 0}, engine::TouchPhase::Stationary}};
    engine::Input::SetFrame(state);
    // Update is called by hand so that the pan can be read straight after it, before another
    // component changes controlVector.
    scene().Find("Root/Camera")->GetComponent<camera::CameraControl>()->Update();
    engine::Input::Reset();
    float rate = 0.5f * engine::Time::deltaTime;
    // A zero rate would make both expected values zero, and a pan that does nothing would pass.
    ASSERT_GT(rate, 0.0f);
    // The first finger's whole motion counts, not its mean with the still one: 10 x 0.5 / 60 =
    // 0.083 towards -x.
    EXPECT_NEAR(CameraManager::controlVector.x, -10 * rate, 1e-6f);
    EXPECT_NEAR(CameraManager::controlVector.z, 20 * rate, 1e-6f);
}

}  // namespace
