#pragma once

#include <optional>
#include <vector>

#include "engine/platform/IVibrator.h"
#include "engine/platform/VibrationPattern.h"

struct _SDL_GameController;

namespace engine {

// The desktop vibrator: rumbles the first connected game controller; without one it does
// nothing and says it has no vibrator. Patterns are played pulse by pulse from Update().
class ControllerRumbleVibrator : public IVibrator {
  public:
    ControllerRumbleVibrator();
    ~ControllerRumbleVibrator() override;
    ControllerRumbleVibrator(const ControllerRumbleVibrator&) = delete;
    ControllerRumbleVibrator& operator=(const ControllerRumbleVibrator&) = delete;

    bool HasVibrator() const override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;
    void Update(double realSeconds) override;

  private:
    // The connected controller, opened on first use and dropped when it goes away.
    _SDL_GameController* Controller() const;
    void Rumble(std::int64_t milliseconds) const;

    bool sdlReady_ = false;
    mutable _SDL_GameController* controller_ = nullptr;
    std::optional<VibrationPattern> pattern_;
    std::optional<double> patternStart_;  // set at the first Update after Vibrate
    std::optional<VibrationPattern::Pulse> lastPulse_;
    double now_ = 0.0;
};

}  // namespace engine
