#pragma once

#include <chrono>
#include <string>

#include "engine/core/Component.h"

namespace controller {

// Reloads the level being played when its file is saved, at the same camera: a designer edits
// a level and sees it on the board within a second. A file with faults leaves the running level
// alone; the faults go to the log (and the on-screen panel in a development run).
class LevelHotReload : public engine::Component {
  public:
    static constexpr float CHECK_INTERVAL = 0.25f;  // seconds of frame time between looks
    // And of real time: a look is a system call, and headless frames come thousands of times
    // faster than a designer saves.
    static constexpr std::chrono::milliseconds REAL_INTERVAL{50};

    void Update() override;
    // Looks at the level's file now; true when it was reloaded.
    bool Check();

  private:
    // A file's modification time and size.
    struct FileStamp {
        long long seconds = 0;
        long long nanoseconds = 0;
        long long size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // One look at the file, one system call; false when it fails.
    static bool Look(const std::string& path, FileStamp& stamp);

    float sinceCheck_ = 0.0f;
    std::chrono::steady_clock::time_point lastLook_{};
    std::string text_;  // what the level's file held when last read
    FileStamp read_;    // its stamp then: while it stands, the file is not read again
};

}  // namespace controller
