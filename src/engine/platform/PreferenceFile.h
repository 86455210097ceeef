#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

// The preference store kept in `file`, created when missing. A damaged file is set aside and a
// fresh store opened in its place; Save() writes the changes so that a crash at any moment
// leaves the last saved state whole.
std::unique_ptr<IPreferenceStore> OpenPreferenceFile(const std::filesystem::path& file);

}  // namespace engine
