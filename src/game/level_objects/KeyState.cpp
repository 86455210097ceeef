/*
 * Ties a key's lock to its visibility: Register unlocks and hides it, Revert locks and shows it.
 * Both do nothing if the object had no key component or that component is gone.
 */
#include "game/level_objects/KeyState.h"

#include "engine/core/Log.h"
#include "game/shared/IKey.h"

namespace controller {

KeyState::KeyState(engine::GameObject& keyObject) : self(keyObject) {
    // The first component that implements IKey is used.
    for (engine::Component* component : keyObject.GetComponents<engine::Component>()) {
        if (auto* found = dynamic_cast<interaction::IKey*>(component)) {
            keyComponent = component;
            key = found;
            break;
        }
    }
    if (!key)
        engine::Log::Warning(keyObject.name() + " have no key component!");
}

void KeyState::Register() {
    if (!key || !keyComponent)
        return;
    key->Unlock();
    if (self)
        self->SetActive(false);
}

void KeyState::Revert() {
    if (!key || !keyComponent)
        return;
    key->Lock();
    if (self)
        self->SetActive(true);
}

}  // namespace controller
