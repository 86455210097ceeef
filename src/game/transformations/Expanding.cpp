/*
 * Scales an object through a sequence of sizes: SetUp records the initial scale, StepEnd supplies
 * a step's target and Show applies a point between the two ends.
 */
#include "game/transformations/Expanding.h"

namespace transformation {

void Expanding::ExpandSequence::Describe(engine::FieldTable<ExpandSequence>& fields) {
    fields.Field("expansion", &ExpandSequence::expansion)
        .Field("time", &ExpandSequence::time)
        .Field("delay", &ExpandSequence::delay);
}

bool Expanding::SetUp() {
    starting = transform().localScale();
    originalState = starting;
    return true;
}

void Expanding::Show(float fraction) {
    // From 1 upwards the destination itself is written, so a step ends exactly on it.
    transform().SetLocalScale(fraction >= 1 ? destination
                                            : engine::math::Lerp(starting, destination, fraction));
}

engine::Vector3 Expanding::StepEnd(const engine::Vector3&, int step) const {
    return expandSequence[Index(step)].expansion;
}

void Expanding::ResetToOriginal() {
    transform().SetLocalScale(originalState);
    // Otherwise the next Show would still blend from the old step's start.
    starting = originalState;
}

}  // namespace transformation
