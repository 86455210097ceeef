#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/shared/GameEnums.h"

namespace controller {

// Spawns the catalogue's particle effects at a point and removes each after its duration (game
// time). Spawned effects are neither pooled nor capped.
class EffectManager : public engine::Component {
  public:
    struct Played {
        Effect effect;
        engine::Vector3 position;
        engine::Vector3 size;
        float duration;
    };

    static inline engine::Handle<EffectManager> _instance;
    static EffectManager* Instance() { return _instance.get(); }

    std::vector<Played> played;  // every effect asked for, in order

    void Awake() override;
    void PlayEffect(Effect effect, const engine::Vector3& position, float duration = 1.0f);
    // The spawned copy takes `size` as its local scale.
    void PlayEffect(Effect effect, const engine::Vector3& position, const engine::Vector3& size,
                    float duration);

  private:
    void Spawn(Effect effect, const engine::Vector3& position, const engine::Vector3* size,
               float duration);
};

}  // namespace controller
