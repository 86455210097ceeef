/*
 * Moves the object in a straight line from where a step begins to that point plus the step's
 * offset.
 */
#include "game/transformations/Moving.h"

namespace transformation {

void Moving::MoveSequence::Describe(engine::FieldTable<MoveSequence>& fields) {
    fields.Field("transformation", &MoveSequence::transformation)
        .Field("time", &MoveSequence::time)
        .Field("delay", &MoveSequence::delay);
}

bool Moving::SetUp() {
    // The placed position serves twice: the first step starts from it and a reset returns to it.
    starting = transform().position();
    originalState = starting;
    return true;
}

void Moving::Show(float fraction) {
    // Linear, without easing; the last fraction lands on the destination exactly.
    transform().SetPosition(fraction >= 1 ? destination
                                          : engine::math::Lerp(starting, destination, fraction));
}

// From x = 2, offsets of 3 and -1 end at 5 and 4; a loop then begins at 4.
engine::Vector3 Moving::StepEnd(const engine::Vector3& from, int step) const {
    return from + moveSequence[Index(step)].transformation;
}

void Moving::ResetToOriginal() {
    transform().SetPosition(originalState);
    starting = originalState;
}

}  // namespace transformation
