#pragma once

#include "engine/math/Vector.h"

namespace engine::math {

// Euler angles, in degrees. A rotation (x, y, z) turns about z first, then about x, then about
// y, each about the fixed world axes: q = Ry * Rx * Rz. Read back, each angle lies in [0, 360).
// At the poles (x = ±90) the z angle is folded into y and read back as 0.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
Vector3 EulerAngles(const Quaternion& q);

Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that turns `forward` onto +z and keeps `up` as close to +y as it can.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = UP);
// Shortest-arc spherical interpolation, t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shorter arc, t clamped to 0..1.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);
// Angle between two rotations, in degrees (0..180).
float Angle(const Quaternion& a, const Quaternion& b);
Vector3 Rotate(const Quaternion& q, const Vector3& v);

// An angle wrapped into [0, 360).
float WrapDegrees(float degrees);
// The shortest signed difference from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);

}  // namespace engine::math
