#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// World space is y-up with +z forward and +x right, in world units.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace math {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;
constexpr float EPSILON = 1e-5f;

inline const Vector3 ZERO{0, 0, 0};
inline const Vector3 ONE{1, 1, 1};
inline const Vector3 UP{0, 1, 0};
inline const Vector3 FORWARD{0, 0, 1};
inline const Vector3 RIGHT{1, 0, 0};
inline const Quaternion IDENTITY{1, 0, 0, 0};

float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
// The unit vector along v, or zero when v is too short to have a direction.
Vector3 Normalized(const Vector3& v);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Reflects a direction off a plane with the given unit normal.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// Unsigned angle between two vectors, in degrees (0..180).
float Angle(const Vector3& from, const Vector3& to);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

float Clamp01(float t);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to 0..1
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Where t lies between a and b, clamped to 0..1 (0 when a == b).
float InverseLerp(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);

}  // namespace math
}  // namespace engine
