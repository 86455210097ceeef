/*
 * Turns the object between two rotations per step, working out each end from the Euler angles of
 * the rotation before it.
 */
#include "game/transformations/Spinning.h"

#include "engine/math/Rotation.h"

namespace transformation {

void Spinning::SpinSequence::Describe(engine::FieldTable<SpinSequence>& fields) {
    fields.Field("angleX", &SpinSequence::angleX)
        .Field("angleY", &SpinSequence::angleY)
        .Field("angleZ", &SpinSequence::angleZ)
        .Field("time", &SpinSequence::time)
        .Field("delay", &SpinSequence::delay);
}

bool Spinning::SetUp() {
    starting = transform().rotation();
    originalState = starting;
    return true;
}

void Spinning::Show(float fraction) {
    // Nlerp does not turn at a perfectly even speed; the end is set directly, so no rounding is
    // carried into the next step.
    transform().SetRotation(fraction >= 1 ? destination
                                          : engine::math::Nlerp(starting, destination, fraction));
}

// Angles are summed per axis, not composed as rotations: from 90 about Y, an angleY of 45 ends at
// 135.
engine::Quaternion Spinning::StepEnd(const engine::Quaternion& from, int step) const {
    const SpinSequence& s = spinSequence[Index(step)];
    return engine::math::Euler(engine::math::EulerAngles(from) +
                               engine::Vector3(s.angleX, s.angleY, s.angleZ));
}

void Spinning::ResetToOriginal() {
    transform().SetRotation(originalState);
    starting = originalState;
}

}  // namespace transformation
