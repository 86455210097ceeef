/*
 * Opens the SQLite-backed store and returns it through the general interface, null on failure.
 */
#include "engine/platform/PreferenceFile.h"

#include "engine/platform/detail/SqlitePreferenceStore.h"

namespace engine {

std::unique_ptr<IPreferenceStore> OpenPreferenceFile(const std::filesystem::path& file) {
    return SqlitePreferenceStore::Open(file);
}

}  // namespace engine
