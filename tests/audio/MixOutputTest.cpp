// What the mixer sends to the device, measured over SDL's dummy driver (ctest sets
// SDL_AUDIODRIVER=dummy): the game's music and effects at their catalogue volumes are audible
// and never clip, even at the loudest moment of a level, a win over the music.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/audio/AudioManager.h"
#include "support/SceneFixture.h"

namespace {

using Levels = engine::MixerAudioBackend::OutputLevels;

class MixOutput : public testing_support::SceneFixture {
  protected:
    MixOutput() {
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        std::string problem;
        auto opened = engine::MixerAudioBackend::Open(problem);
        if (!opened)
            return;
        mixer = opened.get();
        engine::Audio::UseBackend(std::move(opened));
        auto result =
            Build(R"({"prefab": "effects/feedback", "components": [{"type": "AudioManager"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        audio = controller::AudioManager::Instance();
    }
    ~MixOutput() override { engine::Audio::Shutdown(); }

    // Lets the device take `seconds` of sound and returns its levels.
    Levels Listen(double seconds) {
        mixer->MeterOutput(true);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        mixer->MeterOutput(false);
        return mixer->MeteredOutput();
    }

    engine::MixerAudioBackend* mixer = nullptr;
    controller::AudioManager* audio = nullptr;
};

TEST_F(MixOutput, TheMusicAloneIsAudible) {
    if (!mixer)
        GTEST_SKIP() << "no dummy audio driver";
    audio->PlayBackgroundMusic(BGM::Game);
    const Levels levels = Listen(0.6);
    ASSERT_GT(levels.samples, 0) << "the device took no sound";
    EXPECT_GT(levels.rms, 0.02);
    EXPECT_EQ(levels.clipped, 0);
}

TEST_F(MixOutput, AWinOverTheMusicNeverClips) {
    if (!mixer)
        GTEST_SKIP() << "no dummy audio driver";
    audio->PlayBackgroundMusic(BGM::Title);
    // The loudest moment there is: the last shot breaks a wall, takes a coin and stops on the
    // end point, and the win page's third star comes in the same frame.
    for (SoundEffect effect : {SoundEffect::BreakWall, SoundEffect::Hit, SoundEffect::GetCoin,
                               SoundEffect::Win, SoundEffect::StarThree})
        audio->PlaySoundEffect(effect);
    const Levels levels = Listen(0.8);
    ASSERT_GT(levels.samples, 0) << "the device took no sound";
    EXPECT_GT(levels.peak, 0.3f) << "the effects stand out over the music";
    EXPECT_LT(levels.peak, 0.999f);
    EXPECT_EQ(levels.clipped, 0);
    RecordProperty("peak", std::to_string(levels.peak));
}

}  // namespace
