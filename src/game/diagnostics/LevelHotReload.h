#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

namespace controller {

// Reloads the level being played when its file is saved, at the same camera: a designer edits
// a level and sees it on the board within a second. A file with faults leaves the running level
// alone; the faults go to the log (and the on-screen panel in a development run).
class LevelHotReload : public engine::Component {
  public:
    static constexpr float CHECK_INTERVAL = 0.25f;  // seconds of real time between looks

    void Update() override;
    // Looks at the level's file now; true when it was reloaded.
    bool Check();

  private:
    float sinceCheck_ = 0.0f;
    std::string text_;  // what the level's file held when last read
    // Its modification time and size then: while they stand, it is not read again.
    std::filesystem::file_time_type readTime_{};
    std::uintmax_t readSize_ = 0;
};

}  // namespace controller
