#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace player {

// Small helpers shared across the game.
class Util {
  public:
    // A screen-plane vector laid onto the ground plane: (x, y, z) -> (x, 0, y).
    static engine::Vector3 XYtoXZ(const engine::Vector3& v);
    // Degrees from +z (or +y when !threeD) towards +x, in -180..180.
    static float GetAngle(const engine::Vector3& p1, const engine::Vector3& p2, bool threeD);
    // Every object below `root` without children of its own, depth first in sibling order,
    // inactive ones included; `root` itself never.
    static std::vector<engine::Transform*> GetDeepestChildren(engine::Transform& root);
    // Waits frame by frame until the summed frame steps (real ones when `unscaled`) reach
    // `time`; ends at once when time <= 0.
    static engine::Routine WaitForDeltaTime(float time, bool unscaled);
    // A 64-bit integer as 8 characters, least significant byte first (codes 0..255, NUL
    // included), and back; characters past the 8th wrap onto the low bytes again.
    static std::string LongToStringByte(std::int64_t value);
    static std::int64_t StringByteToLong(const std::string& str);
};

}  // namespace player
