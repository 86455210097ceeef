/*
 * Indexes the authored effect list by enumeration value and serves lookups through a shared
 * instance. Awake builds the map, so GetEffect finds nothing before it has run. The pointer
 * GetEffect returns leads into the loader's map and must not outlive it.
 */
#include "game/audio/EffectLoader.h"

#include <string>

#include "engine/core/Log.h"

namespace controller {

void EffectLoader::EffectType::Describe(engine::FieldTable<EffectType>& fields) {
    fields.Field("effect", &EffectType::effect)
        .Field("effectTemplate", &EffectType::effectTemplate);
}

void EffectLoader::Awake() {
    if (!_instance)
        _instance = this;
    // Each value has one entry; a second is an authoring fault and the first one stays.
    for (const EffectType& entry : effects) {
        // emplace does not overwrite, so the entry earlier in the list wins.
        if (!effectsDictionary.emplace(entry.Name(), entry).second) {
            engine::Log::Error("the effect catalogue has two entries for '" +
                               std::string(engine::EnumName(entry.Name())) + "'");
        }
    }
}

const EffectLoader::EffectType* EffectLoader::GetEffect(::Effect effect) {
    const EffectLoader* loader = _instance.get();
    if (!loader)
        return nullptr;
    if (auto it = loader->effectsDictionary.find(effect); it != loader->effectsDictionary.end())
        return &it->second;
    // The set remembers which values were reported, and is mutable because the lookup works on a
    // const loader.
    if (loader->missing_.insert(effect).second) {
        engine::Log::Error("the effect catalogue has no effect '" +
                           std::string(engine::EnumName(effect)) + "'");
    }
    return nullptr;
}

}  // namespace controller
