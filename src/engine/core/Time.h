#pragma once

namespace engine {

// The frame's clock, set by the scene's frame loop. Scaled values stop when timeScale is 0;
// unscaled values always run. Inside a fixed step, deltaTime is fixedDeltaTime and time is
// fixedTime.
class Time {
  public:
    static constexpr float DEFAULT_FIXED_DELTA = 0.02f;
    static constexpr float MAXIMUM_DELTA = 1.0f / 3.0f;  // a real frame longer than this is clamped
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = DEFAULT_FIXED_DELTA;
    static inline float timeScale = 1.0f;
    static inline double time = 0.0;          // scaled seconds since the scene started
    static inline double unscaledTime = 0.0;  // real seconds since the scene started
    static inline double fixedTime = 0.0;     // scaled seconds simulated by fixed steps
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
