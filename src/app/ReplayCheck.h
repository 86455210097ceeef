#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/input/InputRecording.h"

namespace app {

// The version of the game this is, as recordings carry it.
const char* GameVersion();

// The first level of the catalogue a run plays, with a hash of its data.
class FirstLevel {
  public:
    // Call after every frame.
    void Observe();
    bool known() const { return known_; }
    const std::string& name() const { return name_; }
    const std::string& hash() const { return hash_; }

  private:
    bool known_ = false;
    std::string name_;
    std::string hash_;
};

// The header a recording of this run carries: the game's version, the seed, the first level.
engine::RecordingHeader RecordingHeader(const Options& options, const FirstLevel& level);

// A replay's check that it plays what was recorded: another game version only warns; the
// recorded seed replaces the run's; a level whose data changed stops the run.
class ReplayCheck {
  public:
    // Nothing when the options replay nothing, or the recording has no header.
    static std::optional<ReplayCheck> Open(const Options& options);

    unsigned long long seed() const { return header_.seed; }
    // False (said in the log) once the first level played is not the one recorded.
    bool LevelMatches(const FirstLevel& level) const;

  private:
    explicit ReplayCheck(engine::RecordingHeader header) : header_(std::move(header)) {}
    engine::RecordingHeader header_;
};

}  // namespace app
