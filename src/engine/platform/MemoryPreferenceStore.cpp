/*
 * Copies the live values into a saved snapshot, and files that snapshot under a name no earlier
 * copy holds.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
    saved_ = current_;
    ++saveCount_;
    return true;
}

std::string MemoryPreferenceStore::KeepCopy(const std::string& suffix) {
    const std::string base = "memory." + suffix;
    std::string name = base;
    // A second copy with suffix "bak" becomes "memory.bak-2".
    for (int n = 2; copies_.contains(name); ++n)
        name = base + "-" + std::to_string(n);
    copies_[name] = saved_;
    return name;
}

}  // namespace engine
