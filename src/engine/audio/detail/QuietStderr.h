#pragma once

namespace engine {

// While alive, the process's standard error goes nowhere. The sound libraries print their own
// diagnostics there while they look for a device (a machine without one gets a screenful of
// them); the game reports the outcome itself, in one line.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine
