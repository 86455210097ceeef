/*
 * Builds AudioSource components from JSON and watches what they ask of a silent backend, which
 * records each play and keeps the state of each voice. Audio owns that backend while the fixture
 * keeps a plain pointer to it for looking inside. In these records, played() lists requests in
 * order, with a clip started by the scene itself at index 0, and voice() shows what a voice holds
 * now. Time passes through Step(), at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "support/SceneFixture.h"

using engine::Audio;
using engine::AudioSource;
using engine::SilentAudioBackend;

namespace {

class AudioSources : public testing_support::SceneFixture {
  protected:
    AudioSources() {
        auto backend = std::make_unique<SilentAudioBackend>();
        // The pointer is taken before the move, which leaves backend empty; it stays good until
        // UseBackend is called again.
        silent = backend.get();
        Audio::UseBackend(std::move(backend));
    }
    ~AudioSources() override { Audio::UseBackend(nullptr); }

    // The fields are spliced in after the component's type, so they are written as JSON members
    // without a leading comma.
    AudioSource& BuildSource(const std::string& fields) {
        auto result = Build(R"({"name": "speaker", "components": [{"type": "AudioSource", )" +
                            fields + "}]}");
        EXPECT_TRUE(result.errors.empty()) << engine::JoinErrors(result.errors);
        return *scene().Find("speaker")->GetComponent<AudioSource>();
    }

    SilentAudioBackend* silent = nullptr;
};

TEST_F(AudioSources, AnAuthoredLoopStartsWhenSwitchedOnAndStopsWhenSwitchedOff) {
    AudioSource& source = BuildSource(R"("clip": "Title", "volume": 0.5, "loop": true)");
    // Nothing has called Play(), so a source starts by itself unless playOnAwake is false.
    ASSERT_EQ(silent->played().size(), 1u);
    EXPECT_EQ(silent->played()[0].clip, "Title");
    EXPECT_FLOAT_EQ(silent->played()[0].volume, 0.5f);
    EXPECT_TRUE(silent->played()[0].loop);
    Step(60 * 60);  // a minute: longer than the loop
    EXPECT_TRUE(source.isPlaying());

    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, AClipPlaysForItsLength) {
    AudioSource& source = BuildSource(R"("clip": "Click", "playOnAwake": false)");
    EXPECT_TRUE(silent->played().empty());
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Step(2);  // 33 ms, shorter than the click
    EXPECT_TRUE(source.isPlaying());
    // Six frames in all make 100 ms, by which time the click has ended.
    Step(4);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, OneShotsOverlapAtTheScaledVolumeAndLeaveTheClipAlone) {
    AudioSource& source = BuildSource(R"("clip": "Game", "volume": 0.8, "loop": true)");
    for (int i = 0; i < 5; ++i)
        source.PlayOneShot(Audio::Clip("Hit"), 0.5f);
    source.PlayOneShot(Audio::Clip("GetCoin"), 2.0f);  // more than full volume is full volume
    // The loop is entry 0, the five hits are 1 to 5 and the coin is 6. A hit plays at 0.8 * 0.5 =
    // 0.4; the coin's 0.8 * 2.0 = 1.6 is held to 1.0.
    ASSERT_EQ(silent->played().size(), 7u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(silent->played()[i].clip, "Hit");
        EXPECT_TRUE(silent->played()[i].oneShot);
        EXPECT_FLOAT_EQ(silent->played()[i].volume, 0.4f);
    }
    EXPECT_FLOAT_EQ(silent->played()[6].volume, 1.0f);
    EXPECT_TRUE(source.isPlaying());
    // One-shots carry the source's voice but must not replace the clip that it holds.
    EXPECT_EQ(silent->voice(silent->played()[0].voice)->clip, "Game");
}

TEST_F(AudioSources, VolumeChangesReachThePlayingClip) {
    AudioSource& source = BuildSource(R"("clip": "Title", "loop": true)");
    source.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(silent->voice(silent->played()[0].voice)->volume, 0.25f);
    // A negative volume is held at 0.
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSources, ChangingTheClipTakesEffectOnTheNextPlay) {
    AudioSource& source = BuildSource(R"("clip": "Title", "loop": true)");
    source.SetClip(Audio::Clip("Game"));
    EXPECT_EQ(silent->voice(silent->played()[0].voice)->clip, "Title");
    source.Play();
    EXPECT_EQ(silent->voice(silent->played()[1].voice)->clip, "Game");
    // The second Play() reuses the voice from the first, so a change of clip opens no further
    // voice.
    EXPECT_EQ(silent->played()[0].voice, silent->played()[1].voice);
}

TEST_F(AudioSources, DestroyingTheSourceReleasesItsVoice) {
    AudioSource& source = BuildSource(R"("clip": "Title", "loop": true)");
    EXPECT_EQ(silent->openVoices(), 1u);
    scene().Destroy(source.gameObject());
    // The voice is counted a step after Destroy, so the release need not be immediate; source must
    // not be used from here on.
    Step();
    EXPECT_EQ(silent->openVoices(), 0u);
}

TEST_F(AudioSources, AnUnknownClipIsAnAuthoringErrorNamingTheField) {
    // Calls Build directly because BuildSource expects a build without errors.
    auto result = Build(R"({"name": "speaker", "components": [
        {"type": "AudioSource", "clip": "NoSuchSound"}]})");
    ASSERT_EQ(result.errors.size(), 1u);
    const std::string text = engine::JoinErrors(result.errors);
    EXPECT_NE(text.find("NoSuchSound"), std::string::npos) << text;
    EXPECT_NE(text.find("clip"), std::string::npos) << text;
}

}  // namespace
