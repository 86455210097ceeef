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
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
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
