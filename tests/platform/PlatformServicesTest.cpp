/*
 * Starts the platform services in different ways and checks which preference store, clock,
 * vibrator and audio backend end up in place. The services sit behind static accessors, so the
 * tests look at the concrete type found there, and the fixture takes them down again after each
 * test. One test goes further and runs the whole headless game for a few frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "app/Runner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/detail/FrameClock.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"

using engine::Preferences;

namespace {

class PlatformServices : public testing::Test {
  protected:
    // The log is shared by the whole process, so it is emptied before a test reads its lines.
    PlatformServices() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    // Runs before the `folder` member is destroyed, so the store is let go before its folder.
    ~PlatformServices() override {
        Preferences::SetStore(nullptr);
        engine::Clock::Set(nullptr);
        engine::Vibrator::Set(nullptr);
        engine::Log::SetEcho(true);
    }
    TempFolder folder;
};

TEST_F(PlatformServices, HeadlessRunsUseMemoryAFrameClockAndARecordingVibrator) {
    engine::StartPlatformServices({true, ""});
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(&Preferences::Store()), nullptr);
    EXPECT_NE(dynamic_cast<engine::FrameClock*>(&engine::Clock::Current()), nullptr);
    EXPECT_FALSE(engine::Clock::Current().TellsRealTime()) << "its times are kept from stores";
    EXPECT_NE(dynamic_cast<engine::RecordingVibrator*>(&engine::Vibrator::Current()), nullptr);
}

TEST_F(PlatformServices, ANamedPreferenceFileIsUsedAndLasts) {
    const std::string file = (folder / "mine.sqlite").string();
    engine::StartPlatformServices({true, file});
    EXPECT_TRUE(Preferences::Usable());
    Preferences::Store().SetInt("coins", 12);
    ASSERT_TRUE(Preferences::Store().Save());
    // Letting go of the first store makes the second start read the value from the file, not from
    // memory.
    Preferences::SetStore(nullptr);

    engine::StartPlatformServices({true, file});
    auto* store = dynamic_cast<engine::SqlitePreferenceStore*>(&Preferences::Store());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->file(), file);
    EXPECT_EQ(Preferences::Store().GetInt("coins"), 12);
}

TEST_F(PlatformServices, AFileThatCannotBeUsedStopsTheStartAndNothingReachesIt) {
    const std::filesystem::path saves = folder / "saves";
    // The folder has something inside, so moving or replacing it would show.
    std::filesystem::create_directories(saves / "inside");
    engine::StartPlatformServices({true, saves.string()});
    // The start leaves the store marked unusable, yet Store() still gives an object: a memory
    // store that keeps writes away from the folder.
    EXPECT_FALSE(Preferences::Usable());
    EXPECT_TRUE(std::filesystem::is_directory(saves / "inside"));
    EXPECT_FALSE(std::filesystem::exists(saves.string() + ".damaged"));
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(&Preferences::Store()), nullptr);
}

TEST_F(PlatformServices, TheDefaultFileIsInTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    engine::StartPlatformServices({false, ""});
    // Unset straight after the start, before the ASSERT, so that a failure cannot leave the
    // variable set for later tests.
    unsetenv("XDG_DATA_HOME");
    auto* store = dynamic_cast<engine::SqlitePreferenceStore*>(&Preferences::Store());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->file(), folder / "flickboard" / "preferences.sqlite");
}

TEST_F(PlatformServices, AHeadlessGameRunsWithNoAudioDevice) {
    // SDL has no driver of this name, so a run that tried to open a sound device through SDL would
    // fail to get one.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    app::Options options;
    options.headless = true;
    options.frames = 30;
    options.scene = "data/scenes/empty.json";
    options.prefsPath = (folder / "run.sqlite").string();
    const int exitCode = app::Run(options);
    // Put back before the checks, so later tests find the dummy driver whatever happens here.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(exitCode, 0);
    for (const auto& line : engine::Log::Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
    EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(&engine::Audio::Backend()), nullptr);
}

}  // namespace
