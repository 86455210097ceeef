// The browser's side of the store flush: the page (web/store.js) copies the store's folder to
// IndexedDB in a transaction it makes before this returns, unless another tab has taken the
// store over.
#include <emscripten.h>

#include "engine/platform/detail/StoreFlush.h"

namespace {

EM_JS(void, StoreCommitted, (const char* file), {
    if (Module.flickboardStore)
        Module.flickboardStore.committed(UTF8ToString(file));
});

}  // namespace

namespace engine {

void FlushCommittedStore(const std::filesystem::path& file) {
    StoreCommitted(file.string().c_str());
}

}  // namespace engine
