#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

// A perspective camera at its object's pose, looking along the object's forward (+z) with +x
// to the right of the picture and +y up. Screen points are in pixels of engine::Screen, origin
// at the lower-left corner.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // Horizontal, degrees: on a screen too narrow to show this much across at fieldOfView, the
    // vertical field widens until it does (0: the vertical field holds on every screen).
    float minHorizontalFieldOfView = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::FromBytes(225, 236, 245);
    bool mainCamera = true;  // a candidate for Camera::main()

    // The first enabled camera marked main, or nullptr.
    static Camera* main();

    float aspect() const;
    // The vertical field of view in use on this screen, degrees.
    float VerticalFieldOfView() const;
    // World to GL eye space (looking down -z), and eye space to clip space.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point under a screen point (x, y) at distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
