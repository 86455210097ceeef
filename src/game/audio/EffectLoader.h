#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/data/TemplateRef.h"
#include "game/shared/GameEnums.h"

namespace controller {

// The scene's catalogue of particle effects: the template spawned for each `Effect`.
class EffectLoader : public engine::Component {
  public:
    struct EffectType {
        ::Effect effect = ::Effect::Spawn;
        engine::TemplateRef effectTemplate;

        ::Effect Name() const { return effect; }
        const engine::Template* Effect() const { return effectTemplate.get(); }
        static void Describe(engine::FieldTable<EffectType>& fields);
    };

    static inline engine::Handle<EffectLoader> _instance;

    std::vector<EffectType> effects;
    std::map<::Effect, EffectType> effectsDictionary;

    void Awake() override;

    // The catalogue entry, or nothing when there is no catalogue or the value has no entry
    // (an authoring fault, logged once per value).
    static const EffectType* GetEffect(::Effect effect);

  private:
    mutable std::set<::Effect> missing_;  // reported already
};

}  // namespace controller
