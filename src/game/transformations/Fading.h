#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "game/transformations/SteppedTransformation.h"

namespace engine {
class BoxCollider;
struct Material;
}  // namespace engine

namespace transformation {

// Fades its object out until it can be passed through and back in until it is solid. The box
// collider switches only when a fade arrives: a platform fading out holds the carrom until it
// is gone, one fading in lets it through until it is whole.
class Fading : public SteppedTransformation<float> {
  public:
    struct FadeSequence {
        bool opaque = true;  // the step ends visible and solid, or invisible and passable
        float time = 0;      // the fade, seconds
        float delay = 0;     // the hold at the step's end, seconds

        static void Describe(engine::FieldTable<FadeSequence>& fields);
    };

    bool opaque = true;  // the state at the start of the level and after a reset
    std::vector<FadeSequence> fadeSequence;
    float alpha = 1;  // the opacity shown now
    engine::Handle<engine::BoxCollider> boxCollider;
    // The renderer's own copy, so fading one platform leaves the others of its template alone.
    std::shared_ptr<engine::Material> material;

    const char* Kind() const override { return "Fading"; }
    bool solid() const;

  protected:
    int StepCount() const override { return static_cast<int>(fadeSequence.size()); }
    float StepTime(int step) const override { return fadeSequence[Index(step)].time; }
    float StepDelay(int step) const override { return fadeSequence[Index(step)].delay; }
    bool SetUp() override;
    void Show(float fraction) override;
    float StepEnd(const float& from, int step) const override;
    void Arrive(int step) override;
    void ResetToOriginal() override;
    TransformationData<float> Snapshot() override;
    void Restore(const TransformationData<float>& data) override;

  private:
    static std::size_t Index(int step) { return static_cast<std::size_t>(step); }
    void SetSolid(bool on);
    void SetOpacity(float value);
};

}  // namespace transformation
