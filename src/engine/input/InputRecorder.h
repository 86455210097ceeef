#pragma once

#include <string>
#include <vector>

#include "engine/input/InputFrame.h"

namespace engine {

// Keeps every frame's raw input and time step, and writes them as an InputRecording file that
// replays the run exactly.
class InputRecorder {
  public:
    void Record(const InputFrame& frame) { frames_.push_back(frame); }
    const std::vector<InputFrame>& frames() const { return frames_; }
    // False (with an error logged) when the file cannot be written.
    bool Save(const std::string& path) const;

  private:
    std::vector<InputFrame> frames_;
};

}  // namespace engine
