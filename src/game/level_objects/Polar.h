#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/data/TemplateRef.h"
#include "game/level_objects/SwitchedTransformation.h"
#include "game/shared/ICollidable.h"
#include "game/shared/PoseWatch.h"

namespace interaction {

class ElectricLine;

// An electric post, live or dead. A live polar draws a deadly line to each of its children;
// touching a live polar, or a dead one with a live parent, destroys the carrom. Its timetable
// switches it, keys and buttons drive it, and its lines follow it when it rides a platform.
class Polar : public SwitchedTransformation, public ICollidable {
  public:
    struct PolarSequence {
        bool on = true;
        float time = 0;

        static void Describe(engine::FieldTable<PolarSequence>& fields);
    };

    std::vector<engine::Handle<Polar>> childPolar;
    engine::TemplateRef electricLine;
    std::vector<PolarSequence> polarSequence;
    std::vector<engine::Handle<Polar>> parentPolar;  // learnt from the parents as they start
    std::vector<engine::Handle<ElectricLine>> electricLineInstances;
    engine::Vector3 position{0, 0, 0};

    void Start() override;
    void Update() override;

    // Shows or hides the lines according to `triggered`.
    void Trigger();
    // Places every line between this polar and its child.
    void UpdateElectric();
    // Live itself, or dead with a live parent: touching it kills.
    bool Deadly() const;
    void CollideAction(player::Player& other, const engine::Collision& collision) override;

  protected:
    void Apply() override { Trigger(); }
    int SequenceCount() const override { return static_cast<int>(polarSequence.size()); }
    bool SequenceOn(int index) const override {
        return polarSequence[static_cast<std::size_t>(index)].on;
    }
    float SequenceTime(int index) const override {
        return polarSequence[static_cast<std::size_t>(index)].time;
    }

  private:
    PoseWatch watch_;  // `position` holds the pose last read
};

}  // namespace interaction
