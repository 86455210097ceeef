#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
    saved_ = current_;
    ++saveCount_;
    return true;
}

}  // namespace engine
