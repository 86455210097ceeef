// The real backend over SDL's dummy driver (ctest sets SDL_AUDIODRIVER=dummy), and start-up
// without any device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/core/Log.h"

using engine::Audio;
using engine::Log;

namespace {

// Sets an environment variable for one test.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class AudioDevice : public testing::Test {
  protected:
    AudioDevice() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~AudioDevice() override {
        Audio::Shutdown();
        Log::SetEcho(true);
    }
};

TEST_F(AudioDevice, WithoutADeviceTheGamePlaysSilentlyAfterOneWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Audio::Start(false);
    EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(&Audio::Backend()), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(Log::Lines()[0].text.find("no audio device"), std::string::npos);
    EXPECT_TRUE(Audio::DeviceMissing());
    // And it still plays, to nobody.
    auto voice = Audio::Backend().OpenVoice();
    Audio::Backend().Play(voice, *Audio::Clip("Title"), 1.0f, true);
    EXPECT_TRUE(Audio::Backend().IsPlaying(voice));
}

// The sound libraries report their own search for a device on standard error (ALSA prints a
// screenful on a machine without a sound card); the player sees only the game's one warning.
TEST_F(AudioDevice, LookingForADeviceWritesNothingOfItsOwnToStandardError) {
    for (const char* driver : {"alsa", "pulseaudio", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ScopedEnv env("SDL_AUDIODRIVER", driver);
        testing::internal::CaptureStderr();
        Audio::Start(false);
        Audio::Shutdown();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(AudioDevice, HeadlessNeverTouchesTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Audio::Start(true);
    EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(&Audio::Backend()), nullptr);
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_FALSE(Audio::DeviceMissing());  // silent on purpose, not for want of a device
}

TEST_F(AudioDevice, MixerPlaysLoopsAndAnyNumberOfOverlappingOneShots) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string problem;
    auto mixer = engine::MixerAudioBackend::Open(problem);
    ASSERT_TRUE(mixer) << problem;

    auto voice = mixer->OpenVoice();
    mixer->Play(voice, *Audio::Clip("Game"), 0.5f, true);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    // Far more one-shots than the pool starts with; each lasts seconds.
    for (int i = 0; i < 40; ++i)
        mixer->PlayOneShot(voice, *Audio::Clip("Win"), 0.3f);
    EXPECT_EQ(mixer->PlayingChannels(), 41);
    EXPECT_TRUE(mixer->IsPlaying(voice));

    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->Play(voice, *Audio::Clip("Click"), 1.0f, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(mixer->IsPlaying(voice)) << "a 60 ms click should have ended";
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
