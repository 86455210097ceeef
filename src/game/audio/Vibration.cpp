#include "game/audio/Vibration.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Vibrator.h"
#include "game/progress/SettingsManager.h"

namespace controller {

namespace {
// What a vibration without a length lasts on the desktop, where the device chooses no default.
constexpr std::int64_t DEFAULT_MILLISECONDS = 400;
}  // namespace

bool Vibration::SwitchedOn() {
    SettingsManager* settings = SettingsManager::Instance();
    return !settings || settings->Vibration();
}

void Vibration::Vibrate() {
    if (SwitchedOn())
        engine::Vibrator::Current().Vibrate(DEFAULT_MILLISECONDS);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (SwitchedOn())
        engine::Vibrator::Current().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (SwitchedOn())
        engine::Vibrator::Current().Vibrate(pattern, repeat);
}

void Vibration::VibrateByVelocity(const engine::Rigidbody& body) {
    if (!SwitchedOn())
        return;
    float milliseconds = std::clamp(engine::math::Magnitude(body.velocity()) * 0.25f, 0.0f, 15.0f);
    engine::Vibrator::Current().Vibrate(static_cast<std::int64_t>(milliseconds));
}

void Vibration::Cancel() {
    engine::Vibrator::Current().Cancel();
}

}  // namespace controller
