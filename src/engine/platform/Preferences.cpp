/*
 * Keeps one process-wide store and a usable flag, both created on first use. Store() always has an
 * object to return, because a memory store takes the place of a null one.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

namespace {

struct Current {
    std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    bool usable = true;
};

Current& current() {
    static Current value;
    return value;
}

}  // namespace

IPreferenceStore& Preferences::Store() {
    return *current().store;
}

// The old store is destroyed here, so references from earlier Store() calls dangle.
void Preferences::SetStore(std::unique_ptr<IPreferenceStore> store) {
    current().store = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
    current().usable = true;
}

void Preferences::SetRefused() {
    current().store = std::make_unique<MemoryPreferenceStore>();
    current().usable = false;
}

bool Preferences::Usable() {
    return current().usable;
}

}  // namespace engine
