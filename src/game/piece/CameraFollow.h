#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace camera {

// On the main camera: follows the carrom in play from behind, with its height, shake and
// wobble taken from the shared CameraManager values, once per fixed step.
class CameraFollow : public engine::Component {
  public:
    static constexpr float CAMERA_Z = -46.0f;

    float positionSpeed = 0.1f;
    float rotationSpeed = 0.1f;
    float originalHeight = 40.0f;
    engine::Vector3 maxCameraMovement{0, 0, 0};
    engine::Vector3 minCameraMovement{0, 0, 0};
    float originalPY = 0;
    engine::Vector3 originalRotation{0, 0, 0};
    engine::Vector3 originalScale{1.5f, 0, 1.5f};
    float indicatorJiggleValue = 0;
    float cameraJiggleValue = 0;
    engine::Handle<engine::Camera> cam;

    float fu_newPX = 0, fu_newPY = 0, fu_newPZ = 0;
    engine::Vector3 fu_newPVector{0, 0, 0};
    float fu_cameraTilt = 0, fu_newRX = 0, fu_newRY = 0, fu_newRZ = 0;
    const engine::Vector3 VectorOneZeroOne{1, 0, 1};

    void Start() override;
    void FixedUpdate() override;
    // Raises (or lowers) the camera's rest height for the rest of the scene.
    void TransformHeight(float height) { originalPY += height; }
};

}  // namespace camera
