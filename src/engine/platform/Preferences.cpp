#include "engine/platform/Preferences.h"

#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

namespace {

std::unique_ptr<IPreferenceStore>& Current() {
    static std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

}  // namespace

IPreferenceStore& Preferences::Store() {
    return *Current();
}

void Preferences::SetStore(std::unique_ptr<IPreferenceStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

}  // namespace engine
