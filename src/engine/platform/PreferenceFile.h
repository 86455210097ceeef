#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

// The preference store kept in `file`, created when missing. A damaged store of ours is set
// aside and a fresh one opened in its place; anything else that cannot be used as it is (not a
// store of ours, locked by another program, unreadable) is left untouched: an error is logged
// and nothing is returned. Save() writes the changes so that a crash at any moment leaves the
// last saved state whole.
std::unique_ptr<IPreferenceStore> OpenPreferenceFile(const std::filesystem::path& file);

}  // namespace engine
