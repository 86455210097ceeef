#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/GameEnums.h"

namespace controller {

// Spawns particle effects at a point for a while. For now it keeps a record of what was asked
// for, which the headless runner reports; the effect catalogue joins it later.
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

    std::vector<Played> played;

    void Awake() override;
    void PlayEffect(Effect effect, const engine::Vector3& position, float duration = 1.0f);
    void PlayEffect(Effect effect, const engine::Vector3& position, const engine::Vector3& size,
                    float duration);
};

}  // namespace controller
