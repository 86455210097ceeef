#pragma once

#include <vector>

#include "engine/data/FieldTable.h"
#include "engine/math/Vector.h"
#include "game/transformations/SteppedTransformation.h"

namespace transformation {

// Grows and shrinks its object to authored local scales. The colliders follow the scale, so a
// growing block pushes what stands in its way. Every step ends at an absolute scale, so a
// looping sequence never drifts.
class Expanding : public SteppedTransformation<engine::Vector3> {
  public:
    struct ExpandSequence {
        engine::Vector3 expansion{1, 1, 1};  // the local scale the step ends at
        float time = 0;                      // the change, seconds
        float delay = 0;                     // the hold at the step's end, seconds

        static void Describe(engine::FieldTable<ExpandSequence>& fields);
    };

    std::vector<ExpandSequence> expandSequence;
    engine::Vector3 originalState{1, 1, 1};

    const char* Kind() const override { return "Expanding"; }

  protected:
    int StepCount() const override { return static_cast<int>(expandSequence.size()); }
    float StepTime(int step) const override { return expandSequence[Index(step)].time; }
    float StepDelay(int step) const override { return expandSequence[Index(step)].delay; }
    bool SetUp() override;
    void Show(float fraction) override;
    engine::Vector3 StepEnd(const engine::Vector3& from, int step) const override;
    void ResetToOriginal() override;

  private:
    static std::size_t Index(int step) { return static_cast<std::size_t>(step); }
};

}  // namespace transformation
