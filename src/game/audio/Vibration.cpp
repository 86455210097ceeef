/*
 * Passes vibration requests to the platform's vibrator and records each one in shared state just
 * before it goes out. With the player's switch off, a vibrate call does neither. Cancel skips that
 * check, so a vibration begun before the switch was turned off can still be stopped.
 */
#include "game/audio/Vibration.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Vibrator.h"
#include "game/progress/SettingsManager.h"

namespace controller {

namespace {
// What a vibration without a length lasts on the desktop, where the device chooses no default.
constexpr std::int64_t DEFAULT_MILLISECONDS = 400;

// Patterns begin with an off time, so the odd indexes are the on times: 0, 100, 50, 200 gives 300.
// Negative on times count as 0, and an empty pattern gives 0.
std::int64_t OnTime(const std::vector<std::int64_t>& pattern) {
    std::int64_t total = 0;
    for (std::size_t i = 1; i < pattern.size(); i += 2)
        total += std::max<std::int64_t>(pattern[i], 0);
    return total;
}
}  // namespace

// Without a settings manager vibration counts as on.
bool Vibration::SwitchedOn() {
    SettingsManager* settings = SettingsManager::Instance();
    return !settings || settings->Vibration();
}

void Vibration::Vibrate() {
    Vibrate(DEFAULT_MILLISECONDS);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (!SwitchedOn())
        return;
    state.requests.push_back({Request::Kind::Duration, milliseconds, {}, -1});
    engine::Vibrator::Current().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!SwitchedOn())
        return;
    state.requests.push_back({Request::Kind::Pattern, OnTime(pattern), pattern, repeat});
    engine::Vibrator::Current().Vibrate(pattern, repeat);
}

void Vibration::VibrateByVelocity(const engine::Rigidbody& body) {
    // A speed of 20 gives 5 milliseconds, and from 60 upwards the cap of 15 holds. The cast drops
    // fractions, so a speed below 4 sends a request of 0.
    float milliseconds = std::clamp(engine::math::Magnitude(body.velocity()) * 0.25f, 0.0f, 15.0f);
    Vibrate(static_cast<std::int64_t>(milliseconds));
}

void Vibration::Cancel() {
    state.requests.push_back({Request::Kind::Cancel, 0, {}, -1});
    engine::Vibrator::Current().Cancel();
}

}  // namespace controller
