// Vibrations reach the device only while the switch is on, except a cancel; an impact's length
// follows the body's speed.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/Vibrator.h"
#include "game/audio/Vibration.h"
#include "game/progress/SettingsManager.h"
#include "support/SceneFixture.h"

namespace {

using controller::Vibration;
using Call = engine::RecordingVibrator::Call;
using Kind = engine::RecordingVibrator::Kind;

// Puts a recorder in place of the device, so each test can compare the exact calls that got
// through. The settings component supplies the switch, and a body without gravity keeps the
// velocity it is given.
class Vibrations : public testing_support::SceneFixture {
  protected:
    Vibrations() {
        // The switches persist: each test starts from an empty store.
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        auto recorder = std::make_unique<engine::RecordingVibrator>();
        // Taken before ownership moves to the Vibrator, which keeps the recorder until the
        // destructor clears it.
        device = recorder.get();
        engine::Vibrator::Set(std::move(recorder));
        auto result = Build(R"({"name": "Root", "children": [
            {"name": "Settings", "components": [{"type": "SettingsManager"}]},
            {"name": "Body", "components": [{"type": "Rigidbody", "useGravity": false}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        body = scene().Find("Root/Body")->GetComponent<engine::Rigidbody>();
    }
    // The vibrator is set for the whole program, so the recorder is taken out before the next
    // test.
    ~Vibrations() override { engine::Vibrator::Set(nullptr); }
    engine::RecordingVibrator* device;
    engine::Rigidbody* body;
};

struct SpeedCase {
    float speed;
    std::int64_t milliseconds;
};

TEST_F(Vibrations, AnImpactLastsAQuarterMillisecondPerUnitOfSpeedUpTo15) {
    // A quarter of the speed is cut down to whole milliseconds and capped at 15: 59 gives 14.75
    // and so 14, 60 gives exactly 15, and 500 would give 125 but stays at 15. Below 4 the result
    // is 0.
    const SpeedCase cases[] = {{0, 0}, {3.9f, 0}, {4, 1}, {40, 10}, {59, 14}, {60, 15}, {500, 15}};
    for (const SpeedCase& c : cases) {
        body->SetVelocity({0, 0, c.speed});
        Vibration::VibrateByVelocity(*body);
    }
    // One call for each case, so a length of 0 is still sent to the device.
    ASSERT_EQ(device->calls().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A plain duration carries an empty pattern and -1 as its repeat value.
        EXPECT_EQ(device->calls()[i], (Call{Kind::Duration, cases[i].milliseconds, {}, -1}))
            << "speed " << cases[i].speed;
    }
    EXPECT_EQ(Vibration::state.requests.back().milliseconds, 15);
}

TEST_F(Vibrations, WithTheSwitchOffNothingButACancelReachesTheDevice) {
    // Each form of request is tried with the switch off: by speed, without a length, with a length
    // and as a pattern.
    controller::SettingsManager::Instance()->SetVibration(false);
    body->SetVelocity({0, 0, 40});
    Vibration::VibrateByVelocity(*body);
    Vibration::Vibrate();
    Vibration::Vibrate(30);
    Vibration::Vibrate({0, 50, 100, 50}, -1);
    Vibration::Cancel();
    EXPECT_EQ(device->calls(), (std::vector<Call>{{Kind::Cancel, 0, {}, -1}}));
    // The request log is filtered like the device: only the cancel is in it.
    ASSERT_EQ(Vibration::state.requests.size(), 1u);
}

TEST_F(Vibrations, PatternsAndCancelsPassThroughWithTheirOnTime) {
    Vibration::Vibrate({0, 50, 100, 80}, 2);
    Vibration::Cancel();
    EXPECT_EQ(device->calls(), (std::vector<Call>{{Kind::Pattern, 0, {0, 50, 100, 80}, 2},
                                                  {Kind::Cancel, 0, {}, -1}}));
    ASSERT_EQ(Vibration::state.requests.size(), 2u);
    // A pattern alternates pauses and vibrations, starting with a pause. Only the vibrations
    // count: 50 + 80 = 130, without the pause of 100. The repeat value does not change the sum.
    EXPECT_EQ(Vibration::state.requests[0].milliseconds, 130);
}

}  // namespace
