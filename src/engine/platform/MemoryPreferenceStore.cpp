/*
 * Treats a successful save as a snapshot of the current values, and draws named copies from that
 * snapshot, so unsaved writes never reach a copy.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
    if (!failSaves_.empty()) {
        saveFailure_ = failSaves_;
        ++failedSaves_;
        return false;
    }
    saveFailure_.clear();
    saved_ = current_;
    ++saveCount_;
    return true;
}

std::string MemoryPreferenceStore::KeepCopy(const std::string& suffix,
                                            const std::vector<std::string>& keys) {
    const std::string base = "memory." + suffix;
    std::string name = base;
    // With suffix "bak", differing saved states get memory.bak, then memory.bak-2, then
    // memory.bak-3.
    for (int n = 2; copies_.contains(name); ++n) {
        if (copies_.at(name).SameAs(saved_, keys))
            return name;  // kept already, as the file store does
        name = base + "-" + std::to_string(n);
    }
    copies_[name] = saved_;
    return name;
}

}  // namespace engine
