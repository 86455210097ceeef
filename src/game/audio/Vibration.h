#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace controller {

// Short vibrations of the device, obeying the player's vibration switch.
class Vibration {
  public:
    // One call that reached the vibrator: a length, a pattern or a cancel.
    struct Request {
        enum class Kind { Duration, Pattern, Cancel } kind;
        std::int64_t milliseconds = 0;  // a length; for a pattern, the first pass's on-time
        std::vector<std::int64_t> pattern;
        int repeat = -1;
        bool operator==(const Request&) const = default;
    };
    struct State {
        std::vector<Request> requests;  // in order, for the state dump
    };
    static inline State state;

    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    // Off, on, off, on ... milliseconds; from the end it starts again at index `repeat` (-1:
    // once).
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // Longer for faster bodies: speed x 0.25 milliseconds, at most 15.
    static void VibrateByVelocity(const engine::Rigidbody& body);
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return false; }

  private:
    static bool SwitchedOn();
};

}  // namespace controller
