// The music player: tracks start at once, switch with a cross-fade, and obey the sound switch;
// the sound effects play over one source at their catalogue volume.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/audio/AudioLoader.h"
#include "game/audio/AudioManager.h"
#include "game/progress/SettingsManager.h"
#include "support/SceneFixture.h"

namespace {

using controller::AudioManager;
using controller::SettingsManager;

// Fade lengths are counted in steps of this size: half a second is 30 steps.
constexpr float DT = 1.0f / 60.0f;

// Builds the real players over a silent backend that records what it is asked to play. The
// catalogue holds just two effects and two tracks, each with its own volume, so a wrong entry
// shows up as a wrong number.
class Music : public testing_support::SceneFixture {
  protected:
    Music() {
        // The switches persist: each test starts from an empty store.
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // The raw pointer is taken before ownership moves to Audio. It is valid until the
        // destructor shuts Audio down.
        silent = backend.get();
        engine::Audio::UseBackend(std::move(backend));
        auto result = Build(R"({"name": "Services", "components": [
            {"type": "AudioLoader",
             "soundEffects": [{"soundEffect": "Hit", "audioClip": "Hit", "volume": 0.3},
                              {"soundEffect": "Win", "audioClip": "Win", "volume": 0.9}],
             "backgroundMusics": [{"backgroundMusic": "Title", "audioClip": "Title", "volume": 0.5},
                                  {"backgroundMusic": "Game", "audioClip": "Game", "volume": 0.8}]},
            {"type": "AudioManager"}, {"type": "SettingsManager"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        audio = AudioManager::Instance();
        music = audio->backgroundSource.get();
    }
    ~Music() override { engine::Audio::Shutdown(); }

    // The tests call this after a track has been started, since before that voice() has no music
    // voice to give.
    const std::string& Clip() const { return silent->voice(voice())->clip; }
    // The volume as the backend holds it, to compare with what the music source reports.
    float BackendVolume() const { return silent->voice(voice())->volume; }
    // Music is told from effects by not being a one-shot. The first such play gives the voice, and
    // later tracks are read through the same one, so the music source is expected to keep its
    // voice when the clip changes.
    engine::VoiceId voice() const {
        for (const auto& p : silent->played()) {
            if (!p.oneShot)
                return p.voice;
        }
        return 0;
    }
    // Counts the starts of music clips and leaves out effects. A finished cross-fade adds one, for
    // the new clip.
    int MusicStarts() const {
        int starts = 0;
        for (const auto& p : silent->played())
            starts += p.oneShot ? 0 : 1;
        return starts;
    }

    engine::SilentAudioBackend* silent;
    AudioManager* audio;
    engine::AudioSource* music;
};

TEST_F(Music, NothingPlayingStartsTheTrackAtOnceAtItsVolume) {
    audio->PlayBackgroundMusic(BGM::Title);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Clip(), "Title");
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_TRUE(silent->played().back().loop);
    EXPECT_FALSE(audio->Fading());
    // playingBGM holds the number of the BGM value: 0 after Title, 1 after Game and -1 when no
    // track is playing.
    EXPECT_EQ(audio->playingBGM, 0);
}

TEST_F(Music, ASecondTrackFadesOutForHalfASecondAndTheNewOneFadesIn) {
    audio->PlayBackgroundMusic(BGM::Title);
    Step(2, DT);
    audio->PlayBackgroundMusic(BGM::Game);
    EXPECT_EQ(audio->playingBGM, 1);  // at once, though the old track still sounds
    EXPECT_TRUE(audio->Fading());
    float last = music->volume();
    int frames = 0;
    // The clip changes at the bottom of the fade, so its name marks where the fade-out ends. The
    // limit of 120 frames keeps a fade that never ends from hanging the test.
    while (Clip() == "Title" && frames < 120) {
        Step(1, DT);
        ++frames;
        // The volume may only fall here. The small margin allows for float rounding.
        EXPECT_LE(music->volume(), last + 1e-6f);
        last = music->volume();
    }
    // 2.5 frames of slack accept 28 to 32 frames around the expected 30.
    EXPECT_NEAR(frames * DT, 0.5f, 2.5f * DT) << "the fade-out lasts about half a second";
    EXPECT_LT(music->volume(), 0.05f) << "the new clip starts near silence";
    frames = 0;
    while (audio->Fading() && frames < 120) {
        Step(1, DT);
        ++frames;
        // The first comparison is with the last volume of the loop above, so a dip just after the
        // clip changes would fail too.
        EXPECT_GE(music->volume(), last - 1e-6f);
        last = music->volume();
    }
    EXPECT_NEAR(frames * DT, 0.5f, 2.5f * DT);
    // The fade-in ends at the volume of the Game entry, 0.8, and not at the 0.5 the title had.
    EXPECT_NEAR(music->volume(), 0.8f, 0.02f);
    EXPECT_FLOAT_EQ(BackendVolume(), music->volume()) << "the volume reaches the mixer";
    // One start for the title and one for the game music: the fade does not restart a clip on its
    // way.
    EXPECT_EQ(MusicStarts(), 2);
}

TEST_F(Music, AskingForThePlayingTrackChangesNothingAlsoMidFade) {
    audio->PlayBackgroundMusic(BGM::Title);
    audio->PlayBackgroundMusic(BGM::Title);
    EXPECT_EQ(MusicStarts(), 1);
    audio->PlayBackgroundMusic(BGM::Game);
    // Ten frames is a third of the way through the fade-out, so the title still sounds when the
    // game music is asked for again.
    Step(10, DT);
    const float volume = music->volume();
    audio->PlayBackgroundMusic(BGM::Game);
    EXPECT_TRUE(audio->Fading());
    // A restarted fade or a jump to full volume would show here, as no frame has passed since the
    // volume was read.
    EXPECT_FLOAT_EQ(music->volume(), volume);
    // With the ten frames before, this makes 70, more than the full second of the first fade. A
    // repeated request that queued another start would raise the count above 2.
    Step(60, DT);
    EXPECT_EQ(MusicStarts(), 2);
    EXPECT_EQ(Clip(), "Game");
}

TEST_F(Music, ANewRequestMidFadeStartsAFreshFadeFromTheCurrentVolume) {
    audio->PlayBackgroundMusic(BGM::Title);
    audio->PlayBackgroundMusic(BGM::Game);
    // Fifteen frames is halfway through the fade-out, with the title still the clip on the source.
    Step(15, DT);
    audio->PlayBackgroundMusic(BGM::Title);
    // 80 frames are about 1.33 seconds, so a complete fade that starts at the second request has
    // time to finish. The title must end at its own 0.5 again.
    Step(80, DT);
    EXPECT_FALSE(audio->Fading());
    EXPECT_EQ(Clip(), "Title");
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f);
}

TEST_F(Music, WithTheSoundOffMusicStopsAndEffectsAreSilent) {
    audio->PlayBackgroundMusic(BGM::Title);
    SettingsManager::Instance()->SetSound(false);
    // No frame is stepped between the switch and the checks, so the music must be silent without
    // waiting for an update.
    audio->PlaySoundEffect(SoundEffect::Hit);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->playingBGM, -1);
    EXPECT_TRUE(audio->played.empty());
    // A request while muted is not taken as playing: playingBGM stays -1 and the backend sees no
    // new start.
    audio->PlayBackgroundMusic(BGM::Game);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->playingBGM, -1);
    EXPECT_EQ(MusicStarts(), 1);
    SettingsManager::Instance()->SetSound(true);
    audio->PlayBackgroundMusic(BGM::Title);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(Music, TheSwitchStopsTheMusicAtOnceAndBringsBackTheTrackAskedForLast) {
    audio->PlayBackgroundMusic(BGM::Game);
    Step(1, DT);
    SettingsManager::Instance()->SetSound(false);
    Step(1, DT);
    EXPECT_FALSE(music->isPlaying());
    audio->PlayBackgroundMusic(BGM::Title);    // the menu, while muted
    audio->PlaySoundEffect(SoundEffect::Hit);  // the switch's own click
    SettingsManager::Instance()->SetSound(true);
    Step(1, DT);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Clip(), "Title");
    EXPECT_FALSE(audio->Fading()) << "it starts at once from silence";
}

TEST_F(Music, AfterAStopTheSwitchBringsNothingBack) {
    audio->PlayBackgroundMusic(BGM::Title);
    // An explicit stop also forgets the track asked for last. Without that, switching the sound
    // back on would start the title again.
    audio->StopBackgroundMusic();
    SettingsManager::Instance()->SetSound(false);
    Step(1, DT);
    SettingsManager::Instance()->SetSound(true);
    Step(1, DT);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->playingBGM, -1);
}

TEST_F(Music, AfterAStopTheSameTrackStartsAgain) {
    audio->PlayBackgroundMusic(BGM::Title);
    Step(1, DT);
    audio->StopBackgroundMusic();
    EXPECT_FALSE(music->isPlaying());
    // The stop must clear playingBGM, or this request would be taken for the track already playing
    // and ignored. With nothing sounding, there is also nothing to fade from.
    audio->PlayBackgroundMusic(BGM::Title);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(audio->Fading());
    EXPECT_EQ(MusicStarts(), 2);
}

TEST_F(Music, EffectsOverlapAtTheirOwnVolumeOverAQuieterSource) {
    // The source is set to half volume to show that it does not scale the effects: Win must reach
    // the backend at 0.9, not at 0.45.
    audio->effectSource->SetVolume(0.5f);
    audio->PlaySoundEffect(SoundEffect::Win);
    audio->PlaySoundEffect(SoundEffect::Hit);
    ASSERT_EQ(silent->played().size(), 2u);
    EXPECT_TRUE(silent->played()[0].oneShot);
    EXPECT_EQ(silent->played()[0].clip, "Win");
    EXPECT_NEAR(silent->played()[0].volume, 0.9f, 1e-5f);
    EXPECT_NEAR(silent->played()[1].volume, 0.3f, 1e-5f);
    EXPECT_EQ(silent->played()[0].voice, silent->played()[1].voice) << "one source for all effects";
    // played keeps the effects in the order they were asked for.
    EXPECT_EQ(audio->played, (std::vector{SoundEffect::Win, SoundEffect::Hit}));
}

TEST_F(Music, AValueWithoutAnEntryIsReportedOnceAndPlaysNothing) {
    // The fixture's catalogue has only Hit and Win. The second call checks that a missing entry is
    // not logged again each time it is asked for.
    audio->PlaySoundEffect(SoundEffect::GetKey);
    audio->PlaySoundEffect(SoundEffect::GetKey);
    EXPECT_TRUE(silent->played().empty());
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "the audio catalogue has no sound effect 'GetKey'"));
}

TEST_F(Music, ASecondEntryForAValueIsReportedAndTheFirstStays) {
    // A second loader is built beside the fixture's, with two entries for the same value that
    // differ in clip, so the test can tell which one was kept.
    auto result = Build(R"({"name": "More", "components": [{"type": "AudioLoader",
        "soundEffects": [{"soundEffect": "Click", "audioClip": "Click", "volume": 0.4},
                         {"soundEffect": "Click", "audioClip": "Toggle", "volume": 1}]}]})");
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "the audio catalogue has two entries for the sound effect 'Click'"));
    auto* second = scene().Find("More")->GetComponent<controller::AudioLoader>();
    // The first entry's clip is Click and the second's is Toggle, so the name shows that the later
    // entry did not replace the earlier one.
    EXPECT_EQ(second->soundEffectDictionary.at(SoundEffect::Click).Clip()->name(), "Click");
    // The first catalogue stays the one the players use.
    EXPECT_EQ(controller::AudioLoader::GetSoundEffect(SoundEffect::Click), nullptr);
}

}  // namespace
