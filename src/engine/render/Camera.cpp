/*
 * Turns a camera's pose and lens settings into matrices, and carries points between world and
 * screen. WorldToScreenPoint applies the view-projection matrix; ScreenPointToRay inverts it, and
 * ScreenToWorldPoint builds on that ray. Screen's size is read on each call, so a resize takes
 * effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : EnabledList<Camera>::Items()) {
        if (camera->mainCamera)
            return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    // A zero height counts as a square picture, which avoids dividing by zero.
    return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    Matrix4 pose = glm::translate(Matrix4(1.0f), transform().position()) *
                   glm::mat4_cast(transform().rotation());
    // The camera looks along its +z, GL's eye along -z: flip z, or +x would show on the left.
    return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(pose);
}

float Camera::VerticalFieldOfView() const {
    // Half-angle tangents scale with the picture's sides, angles do not. At aspect 0.5 a minimum
    // of 60 degrees across needs 0.577 / 0.5 = 1.155 upright, a vertical field of about 98
    // degrees.
    float across = std::tan(minHorizontalFieldOfView * 0.5f * math::DEG_TO_RAD) / aspect();
    float upright = std::tan(fieldOfView * 0.5f * math::DEG_TO_RAD);
    return 2.0f * std::atan(std::max(across, upright)) / math::DEG_TO_RAD;
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspective(VerticalFieldOfView() * math::DEG_TO_RAD, aspect(), nearClipPlane,
                            farClipPlane);
}

namespace {

Vector2 ScreenToNdc(const Vector2& p) {
    return {2.0f * p.x / Screen::width - 1.0f, 2.0f * p.y / Screen::height - 1.0f};
}

Vector3 Unproject(const Matrix4& inverseViewProjection, const Vector2& ndc, float depth) {
    Vector4 p = inverseViewProjection * Vector4(ndc, depth, 1.0f);
    return Vector3(p) / p.w;
}

}  // namespace

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    Matrix4 inverse = glm::inverse(viewProjectionMatrix());
    Vector2 ndc = ScreenToNdc(screenPoint);
    Vector3 nearPoint = Unproject(inverse, ndc, -1.0f);
    Vector3 farPoint = Unproject(inverse, ndc, 1.0f);
    return {nearPoint, math::Normalized(farPoint - nearPoint)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 clip = viewProjectionMatrix() * Vector4(world, 1.0f);
    Vector2 ndc = Vector2(clip) / clip.w;
    // Measured in world space; a point behind the camera gets a negative depth, and its x and y
    // come out mirrored.
    float depth = glm::dot(world - transform().position(), transform().forward());
    return {(ndc.x + 1.0f) * 0.5f * Screen::width, (ndc.y + 1.0f) * 0.5f * Screen::height, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    Vector3 direction = ScreenPointToRay(Vector2(screenPoint)).direction;
    // The direction is a unit vector, so a slanted ray must go further to reach depth z: 60
    // degrees off the axis, along is 0.5 and z = 3 takes 6 units.
    float along = glm::dot(direction, transform().forward());
    return transform().position() + direction * (screenPoint.z / along);
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(*this);
}

}  // namespace engine
