#include "game/audio/EffectManager.h"

namespace controller {

void EffectManager::Awake() {
    if (!_instance)
        _instance = this;
}

void EffectManager::PlayEffect(Effect effect, const engine::Vector3& position, float duration) {
    PlayEffect(effect, position, engine::math::ONE, duration);
}

void EffectManager::PlayEffect(Effect effect, const engine::Vector3& position,
                               const engine::Vector3& size, float duration) {
    played.push_back({effect, position, size, duration});
}

}  // namespace controller
