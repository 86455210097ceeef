#pragma once

#include <vector>

#include "engine/data/FieldTable.h"
#include "engine/math/Vector.h"
#include "game/transformations/SteppedTransformation.h"

namespace transformation {

// Carries its object along authored steps in world space. Each step's offset is added where
// the step begins, so offsets that do not add up to zero drift on every pass.
class Moving : public SteppedTransformation<engine::Vector3> {
  public:
    struct MoveSequence {
        engine::Vector3 transformation{0, 0, 0};  // world units, from where the step begins
        float time = 0;                           // the travel, seconds
        float delay = 0;                          // the hold at the step's end, seconds

        static void Describe(engine::FieldTable<MoveSequence>& fields);
    };

    std::vector<MoveSequence> moveSequence;
    engine::Vector3 originalState{0, 0, 0};

    const char* Kind() const override { return "Moving"; }

  protected:
    int StepCount() const override { return static_cast<int>(moveSequence.size()); }
    float StepTime(int step) const override { return moveSequence[Index(step)].time; }
    float StepDelay(int step) const override { return moveSequence[Index(step)].delay; }
    bool SetUp() override;
    void Show(float fraction) override;
    engine::Vector3 StepEnd(const engine::Vector3& from, int step) const override;
    void ResetToOriginal() override;

  private:
    static std::size_t Index(int step) { return static_cast<std::size_t>(step); }
};

}  // namespace transformation
