/*
 * Drives the rumble motors of a game controller through SDL, for single vibrations and for timed
 * patterns. Vibrate() stores a pattern, and Update(), fed the real time in seconds, turns it into
 * one Rumble() call per pulse. Each request goes through Controller(), so controllers may come and
 * go between calls.
 */
#include "engine/platform/detail/ControllerRumbleVibrator.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr Uint16 STRENGTH = 0xC000;

}  // namespace

ControllerRumbleVibrator::ControllerRumbleVibrator()
    : sdlReady_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

ControllerRumbleVibrator::~ControllerRumbleVibrator() {
    if (controller_)
        SDL_GameControllerClose(controller_);
    if (sdlReady_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* ControllerRumbleVibrator::Controller() const {
    if (!sdlReady_)
        return nullptr;
    // A handle to an unplugged controller is closed and cleared first, since the scan below runs
    // only while controller_ is null.
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    for (int i = 0; !controller_ && i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i))
            controller_ = SDL_GameControllerOpen(i);
    }
    return controller_;
}

bool ControllerRumbleVibrator::HasVibrator() const {
    _SDL_GameController* controller = Controller();
    return controller && SDL_GameControllerHasRumble(controller);
}

void ControllerRumbleVibrator::Rumble(std::int64_t milliseconds) const {
    if (_SDL_GameController* controller = Controller()) {
        // A negative length becomes 0, which stops the rumble; anything over a minute is cut to
        // 60000 ms.
        auto duration = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 60'000));
        SDL_GameControllerRumble(controller, STRENGTH, STRENGTH, duration);
    }
}

void ControllerRumbleVibrator::Vibrate(std::int64_t milliseconds) {
    pattern_.reset();
    Rumble(milliseconds);
}

void ControllerRumbleVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    pattern_.emplace(pattern, repeat);
    patternStart_.reset();
    lastPulse_.reset();
    Rumble(0);
    // Runs at the last time seen, so a pulse due at once does not wait a frame.
    Update(now_);
}

void ControllerRumbleVibrator::Cancel() {
    pattern_.reset();
    Rumble(0);
}

void ControllerRumbleVibrator::Update(double realSeconds) {
    now_ = realSeconds;
    if (!pattern_)
        return;
    if (!patternStart_)
        patternStart_ = realSeconds;
    auto elapsed = static_cast<std::int64_t>(std::llround((realSeconds - *patternStart_) * 1000));
    if (pattern_->FinishedAt(elapsed)) {
        pattern_.reset();
        return;
    }
    // Each pulse is started once, for what is left of it.
    auto pulse = pattern_->PulseAt(elapsed);
    // A pulse with start 100 and duration 200, first seen at 130, rumbles for 170 ms.
    if (pulse && pulse != lastPulse_)
        Rumble(pulse->start + pulse->duration - elapsed);
    lastPulse_ = pulse;
}

}  // namespace engine
