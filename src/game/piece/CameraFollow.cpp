/*
 * Eases the camera towards a target rebuilt on every fixed step from the carrom's position, the
 * rest pose saved by Start and the shared CameraManager offsets. The same step turns and wobbles
 * the camera, pulses the carrom's effect and fades both jiggers. The pan is pulled back inside its
 * bounds last, after it has been used for the position. With no carrom, the pull offsets and the
 * pan are cleared and the camera stays where it is.
 */
#include "game/piece/CameraFollow.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/CameraManager.h"
#include "game/progress/SettingsManager.h"

namespace camera {

namespace {

using engine::math::DEG_TO_RAD;

// Eases one axis of the pan back inside its bounds.
void SoftBound(float& value, float min, float max, float fraction) {
    // A value of 10 with max 0 and fraction 0.2 becomes 8: the overshoot shrinks step by step
    // instead of snapping.
    if (value > max)
        value = engine::math::Lerp(value, max, fraction);
    if (value < min)
        value = engine::math::Lerp(value, min, fraction);
}

// 0 when the player asked for reduced motion: the shake, the wobble and the carrom effect's
// pulse are scaled by it. The shake's random numbers are drawn either way, so a seeded run plays
// the same whatever the setting.
float MotionScale() {
    const controller::SettingsManager* settings = controller::SettingsManager::Instance();
    // With no settings manager, motion stays at full strength.
    return settings && settings->ReducedMotion() ? 0.0f : 1.0f;
}

}  // namespace

void CameraFollow::Start() {
    cam = GetComponent<engine::Camera>();
    originalPY = originalHeight;
    originalScale = {1.5f, 0, 1.5f};
    originalRotation = transform().localEulerAngles();
    CameraManager::indicatorJigger = 0;
}

void CameraFollow::FixedUpdate() {
    engine::GameObject* carrom = controller::GameCarromManager::carrom.get();
    if (!carrom) {
        CameraManager::Reset();
        CameraManager::controlVector = engine::math::ZERO;
        return;
    }
    float dt = engine::Time::fixedDeltaTime;
    engine::Vector3 c = carrom->transform().position();
    const engine::Vector3& pan = CameraManager::controlVector;
    const float motion = MotionScale();
    float r1 = engine::Random::Range(0.0f, CameraManager::cameraShake) * motion;
    float r2 = engine::Random::Range(0.0f, CameraManager::cameraShake) * motion;
    fu_newPX = c.x + r1 + pan.x;
    fu_newPY = originalPY + CameraManager::dragZoom + CameraManager::velocityZoom + pan.y;
    fu_newPZ = c.z + CAMERA_Z + r2 + pan.z;
    fu_newPVector = {fu_newPX, fu_newPY, fu_newPZ};
    // Covers a fixed share of the remaining distance: at 0.1, a gap of 10 closes by 1, then by 0.9
    // on the next step.
    transform().SetPosition(
        engine::math::Lerp(transform().position(), fu_newPVector, positionSpeed));

    fu_newRX = originalRotation.x + CameraManager::dragX;
    // 72 degrees a step makes one swing last five steps; below the threshold the phase stands
    // still while the strength goes on fading.
    if (CameraManager::cameraJigger > 0.01f)
        cameraJiggleValue = std::fmod(cameraJiggleValue + 72.0f, 360.0f);
    fu_cameraTilt = std::sin(cameraJiggleValue * DEG_TO_RAD) * CameraManager::cameraJigger * motion;
    fu_newRY = originalRotation.y + fu_cameraTilt;
    CameraManager::cameraJigger = engine::math::Lerp(CameraManager::cameraJigger, 0.0f, dt * 5.0f);
    fu_newRZ = originalRotation.z + CameraManager::dragZ;
    transform().SetLocalRotation(
        engine::math::Nlerp(transform().localRotation(),
                            engine::math::Euler(fu_newRX, fu_newRY, fu_newRZ), rotationSpeed));

    if (CameraManager::indicatorJigger > 0.01f) {
        // Wraps at 180, so the sine stays at 0 or above and the pulse swells out from the rest
        // scale. One pulse takes 20 steps.
        indicatorJiggleValue = std::fmod(indicatorJiggleValue + 9.0f, 180.0f);
    }
    if (engine::GameObject* effect = controller::GameCarromManager::indicatorInstance.get()) {
        effect->transform().SetLocalScale(
            originalScale + VectorOneZeroOne * std::sin(indicatorJiggleValue * DEG_TO_RAD) *
                                CameraManager::indicatorJigger * motion);
    }
    // Fades by a fifth of the wobble's fraction per step, so the pulse outlasts it.
    CameraManager::indicatorJigger = engine::math::Lerp(CameraManager::indicatorJigger, 0.0f, dt);

    engine::Vector3& control = CameraManager::controlVector;
    for (int axis = 0; axis < 3; ++axis) {
        SoftBound(control[axis], minCameraMovement[axis], maxCameraMovement[axis], dt * 10.0f);
    }
}

}  // namespace camera
