#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Walks a vibration pattern (off, on, off, on ... milliseconds, with a repeat index) through
// time: which "on" stretch, if any, is under way a given time after the start.
class VibrationPattern {
  public:
    struct Pulse {
        std::int64_t start = 0;     // milliseconds after the pattern started
        std::int64_t duration = 0;  // milliseconds
        bool operator==(const Pulse&) const = default;
    };

    VibrationPattern() = default;
    // A repeat index outside the pattern plays it once.
    VibrationPattern(std::vector<std::int64_t> pattern, int repeat);

    // The pulse under way at `elapsed`, nothing between pulses.
    std::optional<Pulse> PulseAt(std::int64_t elapsed) const;
    bool FinishedAt(std::int64_t elapsed) const;

  private:
    std::vector<std::int64_t> pattern_;
    int repeat_ = -1;
    std::int64_t firstPass_ = 0;  // milliseconds of the whole pattern
    std::int64_t loop_ = 0;       // milliseconds of the repeated part
};

}  // namespace engine
