#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

// Encodes mono samples in -1..1 as Ogg Vorbis (quality 0.5, a fixed stream serial, so the same
// samples give the same file); false when the file cannot be written.
bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace soundgen
