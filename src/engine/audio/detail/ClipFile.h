#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The playing time in seconds of a WAV or Ogg Vorbis file, read from its headers; nothing (and
// `problem` says why) when the file is missing or not a sound we can play.
std::optional<double> ReadClipLength(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
