#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

// Writes mono samples in -1..1 as a 16-bit PCM WAVE file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace soundgen
