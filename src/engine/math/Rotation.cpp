/*
 * Builds, reads back, blends and compares rotations held as quaternions, with angles in degrees at
 * the interface and radians inside. Euler and AngleAxis both go through AxisRotation, while
 * EulerAngles undoes Euler by way of a matrix. Functions that need a direction fall back to the
 * identity or another axis when a vector is too short or parallel, so that no division by zero
 * spreads NaN.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {

// The axis must be of unit length, or the result is not a unit quaternion. The constructor takes w
// first: 90 degrees about UP gives (0.707, 0, 0.707, 0).
Quaternion AxisRotation(float radians, const Vector3& axis) {
    float half = radians * 0.5f;
    float s = std::sin(half);
    return Quaternion(std::cos(half), axis.x * s, axis.y * s, axis.z * s);
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    Vector3 r = degrees * DEG_TO_RAD;
    // The rightmost factor acts first. EulerAngles depends on this order, so change both together.
    return AxisRotation(r.y, UP) * AxisRotation(r.x, RIGHT) * AxisRotation(r.z, FORWARD);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // Rows of R = Ry * Rx * Rz: m12 = -sin(x), m02 = cos(x)sin(y), m22 = cos(x)cos(y),
    // m10 = cos(x)sin(z), m11 = cos(x)cos(z).
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    // Rounding can push the value just past 1, where asin returns NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // The limit is reached at about 89.7 degrees of x, where cos(x) is too small for the atan2
    // calls to be reliable. In the other branch, (90, 30, 10) reads back as (90, 20, 0), which is
    // the same rotation.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y ± z is defined; read it all into y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return Vector3(WrapDegrees(x * RAD_TO_DEG), WrapDegrees(y * RAD_TO_DEG),
                   WrapDegrees(z * RAD_TO_DEG));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = Normalized(axis);
    if (unit == ZERO)
        return IDENTITY;
    return AxisRotation(degrees * DEG_TO_RAD, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == ZERO)
        return IDENTITY;
    Vector3 r = Normalized(glm::cross(up, f));
    // `up` is zero or parallel to `forward`, so another axis takes its place: UP, unless `forward`
    // is itself nearly vertical.
    if (r == ZERO)
        r = Normalized(glm::cross(std::fabs(f.y) < 0.9f ? UP : FORWARD, f));
    Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: where +x, +y, +z go
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; a negative dot means the blend would take the long way
    // round, so one end is negated.
    Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, target, t));
}

// Cheaper than Slerp, but the turning speed is not constant over t.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t,
                                     a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // fabs treats q and -q as equal, and the cap at 1 keeps acos from returning NaN.
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * RAD_TO_DEG;
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    return q * v;
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
float DeltaAngle(float current, float target) {
    float delta = WrapDegrees(target - current);
    return delta > 180.0f ? delta - 360.0f : delta;
}

// The result is not wrapped: from 350 to 10 at t = 0.5 it is 360.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace engine::math
