#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

// A small, fast, seedable generator (xoshiro128**) whose sequence is the same on every
// platform, so seeded runs repeat exactly. Ranges are computed here, not by <random>'s
// distributions, whose results differ between standard libraries.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    float Value();                         // [0, 1]
    float Range(float min, float max);     // [min, max]
    int Range(int min, int maxExclusive);  // [min, maxExclusive), min when the range is empty
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();

  private:
    std::uint32_t s_[4];
};

// The game's shared random stream; the runner seeds it with --seed.
class Random {
  public:
    static void InitState(std::uint64_t seed) { Source().Seed(seed); }
    static float value() { return Source().Value(); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    static Vector3 insideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Source().OnUnitSphere(); }
    static Vector2 insideUnitCircle() { return Source().InsideUnitCircle(); }
    static RandomSource& Source();
};

}  // namespace engine
