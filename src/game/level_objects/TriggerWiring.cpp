/*
 * Turns the authored lists into listeners on the three events. Wire walks the objects, then the
 * single components, and hands each enabled transformation to Add, which subscribes its Lock,
 * Unlock and, if asked, Toggle. Wire only appends, so a caller that wires again must call
 * ClearEvents first. IsEnabled is read only while wiring: a transformation disabled later still
 * gets the calls.
 */
#include "game/level_objects/TriggerWiring.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "game/shared/ITransformation.h"

namespace interaction {

namespace {

using transformation::ITransformation;

void Add(TriggerWiring& wiring, ITransformation& target, bool withToggle) {
    // Listeners hold a handle, not the reference, and look it up at each call, so a target that no
    // longer resolves is skipped.
    engine::Handle<ITransformation> handle(&target);
    wiring.lockEvent.AddListener([handle] {
        if (ITransformation* t = handle.get())
            t->Lock();
    });
    wiring.unlockEvent.AddListener([handle] {
        if (ITransformation* t = handle.get())
            t->Unlock();
    });
    if (withToggle) {
        wiring.toggleEvent.AddListener([handle] {
            if (ITransformation* t = handle.get())
                t->Toggle();
        });
    }
}

}  // namespace

std::string TriggerWiring::DisplayName(const engine::GameObject& object) {
    return object.name() + " (GameObject)";
}

std::string TriggerWiring::DisplayName(const engine::Component& component) {
    // When no registered type is found, the plain word Component stands in for the type name.
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(component);
    return component.gameObject().name() + " (" + (type ? type->name : std::string("Component")) +
           ")";
}

void TriggerWiring::ClearEvents() {
    unlockEvent.RemoveAllListeners();
    lockEvent.RemoveAllListeners();
    toggleEvent.RemoveAllListeners();
}

void TriggerWiring::Wire(bool withToggle) {
    for (const auto& entry : triggerObjects) {
        engine::GameObject* object = entry.get();
        if (!object)
            continue;
        // One enabled transformation is enough to avoid the warning; disabled ones beside it are
        // passed over silently.
        bool wired = false;
        for (ITransformation* t : object->GetComponents<ITransformation>()) {
            if (!t->IsEnabled())
                continue;
            Add(*this, *t, withToggle);
            wired = true;
        }
        if (!wired)
            engine::Log::Warning(DisplayName(*object) +
                                 " have no active transformation component!");
    }
    for (const auto& entry : triggerableAction) {
        engine::Component* component = entry.get();
        if (!component)
            continue;
        // The list can hold any component, so its kind is tested here at run time.
        auto* t = dynamic_cast<ITransformation*>(component);
        if (!t) {
            engine::Log::Warning(DisplayName(*component) + " is not an transformation component!");
            continue;
        }
        if (!t->IsEnabled()) {
            engine::Log::Warning(DisplayName(*component) +
                                 " is not an active transformation component!");
            continue;
        }
        Add(*this, *t, withToggle);
    }
}

}  // namespace interaction
