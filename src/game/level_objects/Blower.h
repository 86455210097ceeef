#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/data/TemplateRef.h"
#include "engine/math/Rotation.h"
#include "game/level_objects/SwitchedTransformation.h"
#include "game/shared/ICollidable.h"
#include "game/shared/PoseWatch.h"

namespace engine {
class ParticleSystem;
}

namespace interaction {

class WindArea;

// A fan that blows carroms along its facing. Its wind reaches from the fan to the first solid
// surface in front of it, measured again whenever it is switched on or moved; its timetable
// switches it on and off; touching its body hurts the carrom a little.
class Blower : public SwitchedTransformation, public ICollidable {
  public:
    static constexpr float MAX_RANGE = 256.0f;
    static constexpr int IGNORED_LAYERS = (1 << 9) | (1 << 11);

    struct BlowerSequence {
        bool on = true;  // the state to switch to
        float time = 0;  // the wait before switching, seconds

        static void Describe(engine::FieldTable<BlowerSequence>& fields);
    };

    engine::TemplateRef windArea;
    std::vector<BlowerSequence> blowerSequence;
    engine::Handle<engine::GameObject> windAreaInstance;
    engine::Handle<WindArea> wind;
    engine::Handle<engine::ParticleSystem> particle;
    engine::Vector3 lastPosition{0, 0, 0};
    engine::Quaternion lastRotation{1, 0, 0, 0};
    float windLength = 0;  // the distance measured at the last aim

    void Awake() override;
    void Start() override;
    void Update() override;

    // Aims and switches the wind according to `triggered`.
    void Setup();
    void CollideAction(player::Player& other, const engine::Collision& collision) override;

  protected:
    void Apply() override { Setup(); }
    int SequenceCount() const override { return static_cast<int>(blowerSequence.size()); }
    bool SequenceOn(int index) const override {
        return blowerSequence[static_cast<std::size_t>(index)].on;
    }
    float SequenceTime(int index) const override {
        return blowerSequence[static_cast<std::size_t>(index)].time;
    }

  private:
    PoseWatch watch_;  // lastPosition and lastRotation hold the pose last read
};

}  // namespace interaction
