#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The device's vibration motor.
class IVibrator {
  public:
    virtual ~IVibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // `pattern` alternates off and on durations in milliseconds, starting with a wait;
    // `repeat` is the index to loop back to at the end, or -1 to play it once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    // Called once per frame with the real time in seconds, for backends that time patterns.
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace engine
