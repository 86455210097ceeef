/*
 * Checks how a vibration pattern turns elapsed milliseconds into pulses, and how the vibrator
 * service passes calls on. The pattern tests ask for the pulse at chosen times, without a clock or
 * a device. The service tests install a recorder behind the global access point and compare the
 * calls it collected, then drive the controller backend with no controller set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/VibrationPattern.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/detail/ControllerRumbleVibrator.h"

using engine::VibrationPattern;
using Pulse = VibrationPattern::Pulse;

namespace {

struct PatternCase {
    const char* name;
    // Lengths in milliseconds, by turns off and on, starting with off.
    std::vector<std::int64_t> pattern;
    // Index of the entry to loop back to after the first pass; -1 plays the pattern once.
    int repeat;
    std::vector<std::pair<std::int64_t, std::optional<Pulse>>> at;  // elapsed -> pulse
    std::int64_t finishedAt;                                        // -1: never
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class VibrationPatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(VibrationPatterns, PulsesFollowThePattern) {
    const PatternCase& c = GetParam();
    VibrationPattern pattern(c.pattern, c.repeat);
    for (const auto& [elapsed, pulse] : c.at) {
        EXPECT_EQ(pattern.PulseAt(elapsed), pulse) << "at " << elapsed << " ms";
    }
    if (c.finishedAt >= 0) {
        // Tests both sides of the end: not finished one millisecond before, finished exactly at
        // it. The empty pattern ends at 0, so it is also asked about -1.
        EXPECT_FALSE(pattern.FinishedAt(c.finishedAt - 1));
        EXPECT_TRUE(pattern.FinishedAt(c.finishedAt));
    } else {
        EXPECT_FALSE(pattern.FinishedAt(1'000'000));
    }
}

// A pulse is given as start and length, and its end is exclusive. In "once" the entries 100, 50,
// 30, 20 put pulses at 100 to 150 and 180 to 200. In the repeating case the first pass lasts 50 ms
// and each loop 20 + 15 = 35 ms, so pulses start at 50, 85 and later at 85 + 350 = 435; the start
// is counted from the beginning, not from the loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, VibrationPatterns,
    testing::Values(
        PatternCase{"once",
                    {100, 50, 30, 20},
                    -1,
                    {{0, std::nullopt},
                     {99, std::nullopt},
                     {100, Pulse{100, 50}},
                     {149, Pulse{100, 50}},
                     {150, std::nullopt},
                     {180, Pulse{180, 20}},
                     {200, std::nullopt}},
                    200},
        PatternCase{"repeat_from_the_second_pulse",
                    {0, 10, 5, 20, 15},
                    3,
                    // After the first pass (50 ms) it loops 20 on, 15 off from 50.
                    {{0, Pulse{0, 10}},
                     {12, std::nullopt},
                     {15, Pulse{15, 20}},
                     {50, Pulse{50, 20}},
                     {69, Pulse{50, 20}},
                     {70, std::nullopt},
                     {85 + 35 * 10, Pulse{85 + 35 * 10, 20}}},
                    -1},
        PatternCase{"repeat_index_outside_plays_once", {0, 30}, 5, {{10, Pulse{0, 30}}}, 30},
        PatternCase{"a_loop_of_zeros_does_not_hang", {0, 30, 0}, 2, {{31, std::nullopt}}, 30},
        PatternCase{"empty", {}, -1, {{0, std::nullopt}}, 0}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST(Vibrator, RecordsTheCallsOfTheServiceTheGameUses) {
    auto recording = std::make_unique<engine::RecordingVibrator>();
    // Taken before ownership moves to the service, so the calls can still be read afterwards.
    engine::RecordingVibrator& recorder = *recording;
    engine::Vibrator::Set(std::move(recording));
    engine::IVibrator& vibrator = engine::Vibrator::Current();
    vibrator.Vibrate(40);
    vibrator.Vibrate({0, 100, 50}, 1);
    vibrator.Cancel();
    using Kind = engine::RecordingVibrator::Kind;
    // Fields a call does not use keep fixed values: duration 0, an empty pattern, repeat -1.
    std::vector<engine::RecordingVibrator::Call> expected = {{Kind::Duration, 40, {}, -1},
                                                             {Kind::Pattern, 0, {0, 100, 50}, 1},
                                                             {Kind::Cancel, 0, {}, -1}};
    EXPECT_EQ(recorder.calls(), expected);
    // Takes the recorder out of the global service for the tests that follow; `recorder` must not
    // be used after this.
    engine::Vibrator::Set(nullptr);
}

TEST(Vibrator, DesktopBackendWithoutAControllerDoesNothing) {
    engine::ControllerRumbleVibrator vibrator;
    EXPECT_FALSE(vibrator.HasVibrator());
    vibrator.Vibrate(100);
    vibrator.Vibrate({0, 100, 100}, 0);
    // Twenty frames at 60 a second reach about 0.32 s, past one full 200 ms pass of the looping
    // pattern.
    for (int frame = 0; frame < 20; ++frame)
        vibrator.Update(frame / 60.0);
    vibrator.Cancel();
}

}  // namespace
