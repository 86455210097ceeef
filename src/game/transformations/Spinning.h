#pragma once

#include <vector>

#include "engine/data/FieldTable.h"
#include "engine/math/Vector.h"
#include "game/transformations/SteppedTransformation.h"

namespace transformation {

// Turns its object along authored steps in world space. Each step's angles are added to the
// Euler angles of the rotation the step begins at.
class Spinning : public SteppedTransformation<engine::Quaternion> {
  public:
    struct SpinSequence {
        // Degrees, authored within -180 to 180. Any value goes above 180 might not work
        // correctly: the turn interpolates the two end rotations along the shorter way.
        float angleX = 0;
        float angleY = 0;
        float angleZ = 0;
        float time = 0;   // the turn, seconds
        float delay = 0;  // the hold at the step's end, seconds

        static void Describe(engine::FieldTable<SpinSequence>& fields);
    };

    std::vector<SpinSequence> spinSequence;
    engine::Quaternion originalState{1, 0, 0, 0};

    const char* Kind() const override { return "Spinning"; }

  protected:
    int StepCount() const override { return static_cast<int>(spinSequence.size()); }
    float StepTime(int step) const override { return spinSequence[Index(step)].time; }
    float StepDelay(int step) const override { return spinSequence[Index(step)].delay; }
    bool SetUp() override;
    void Show(float fraction) override;
    engine::Quaternion StepEnd(const engine::Quaternion& from, int step) const override;
    void ResetToOriginal() override;

  private:
    static std::size_t Index(int step) { return static_cast<std::size_t>(step); }
};

}  // namespace transformation
