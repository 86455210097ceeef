/*
 * Supplies the vector and scalar helpers that the rest of the maths builds on. Lengths are
 * compared as squares where possible to save a square root, and near-zero lengths are caught
 * before a division. The clamped Lerp versions limit t and hand over to the unclamped ones.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

float Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}

float SqrMagnitude(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

Vector3 Normalized(const Vector3& v) {
    float length = Magnitude(v);
    return length > EPSILON ? v / length : ZERO;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    // Also catches the zero vector, which would otherwise divide by zero below.
    if (sqr <= maxLength * maxLength)
        return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * glm::dot(direction, normal) * normal;
}

float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can take the cosine of parallel vectors past 1, where acos gives NaN.
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * RAD_TO_DEG;
}

// The normal may have any length, as dividing by its square cancels it: (3, 4, 0) with normal (0,
// 2, 0) loses 2 * normal and leaves (3, 0, 0).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqr = SqrMagnitude(planeNormal);
    if (sqr < 1e-15f)
        return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// t outside 0..1 extrapolates: from 0 to 10 at 1.5 gives 15.
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float t) {
    if (a == b)
        return 0.0f;
    // Works for a falling range too: a = 10, b = 0, t = 7 gives -3 / -10 = 0.3.
    return Clamp01((t - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot: from 0 to 10 in steps of 3 goes 3, 6, 9,
    // 10.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but never drops below 1e-6, so values near zero
    // can still match. Around 1000 it is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace engine::math
