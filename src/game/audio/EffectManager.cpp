/*
 * Spawns a copy of a catalogue template at a position and schedules its removal. Both PlayEffect
 * overloads lead to Spawn, where a null size means that the copy keeps the scale its template gave
 * it.
 */
#include "game/audio/EffectManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/audio/EffectLoader.h"

namespace controller {

void EffectManager::Awake() {
    if (!_instance)
        _instance = this;
}

void EffectManager::PlayEffect(Effect effect, const engine::Vector3& position, float duration) {
    Spawn(effect, position, nullptr, duration);
}

void EffectManager::PlayEffect(Effect effect, const engine::Vector3& position,
                               const engine::Vector3& size, float duration) {
    Spawn(effect, position, &size, duration);
}

void EffectManager::Spawn(Effect effect, const engine::Vector3& position,
                          const engine::Vector3* size, float duration) {
    // Recorded before the lookup, so requests that spawn nothing are listed too. A request without
    // a size is listed with ONE, whatever scale the template has.
    played.push_back({effect, position, size ? *size : engine::math::ONE, duration});
    const EffectLoader::EffectType* entry = EffectLoader::GetEffect(effect);
    const engine::Template* effectTemplate = entry ? entry->Effect() : nullptr;
    // Null covers both a value without an entry and an entry whose template reference yields
    // nothing.
    if (!effectTemplate)
        return;
    engine::GameObject* copy =
        scene().Instantiate(*effectTemplate, position, engine::math::IDENTITY);
    if (!copy)
        return;  // the template's faults are in the log
    // This replaces the template's own scale; the two are not multiplied.
    if (size)
        copy->transform().SetLocalScale(*size);
    scene().Destroy(*copy, duration);
}

}  // namespace controller
