#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/FieldCodec.h"

namespace engine {

// A sound file the game can play, known by name (the file name without its extension).
class AudioClip {
  public:
    AudioClip(std::string name, std::filesystem::path file, double length)
        : name_(std::move(name)), file_(std::move(file)), length_(length) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    double length() const { return length_; }  // seconds

  private:
    std::string name_;
    std::filesystem::path file_;
    double length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Authored as the clip's name; null for none.
template <>
struct FieldCodec<AudioClipPtr> {
    static bool Read(AudioClipPtr& out, const Json& j, FieldReader& r);
    static Json Write(const AudioClipPtr& clip) { return clip ? Json(clip->name()) : Json(); }
};

}  // namespace engine
