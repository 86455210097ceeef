/*
 * Plays one looping music track and overlapping one-shot effects through two audio sources that
 * Awake adds to its own object. Two fields steer the music: wantedBGM_ is the track last asked
 * for, playingBGM the one started. Turning the sound off clears only the second, so Update can
 * start the wanted track again once the switch comes back on.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioLoader.h"
#include "game/progress/SettingsManager.h"

namespace controller {

namespace {

engine::AudioSource& AddSource(engine::GameObject& object, bool loop) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.loop = loop;
    source.playOnAwake = false;
    return source;
}

}  // namespace

bool AudioManager::SoundOn() {
    const SettingsManager* settings = SettingsManager::Instance();
    // Without a settings manager the sound counts as on.
    return !settings || settings->Sound();
}

void AudioManager::Awake() {
    if (!_instance)
        _instance = this;
    // Taken here so that the first Update sees no change of the switch.
    soundWasOn_ = SoundOn();
    backgroundSource = &AddSource(gameObject(), true);
    effectSource = &AddSource(gameObject(), false);
}

void AudioManager::Update() {
    const bool on = SoundOn();
    if (on == soundWasOn_)
        return;
    soundWasOn_ = on;
    if (!on) {
        Silence();
    } else if (wantedBGM_ >= 0) {
        // Silence has set playingBGM to -1, so the same-track check does not turn this request
        // away.
        PlayBackgroundMusic(static_cast<BGM>(wantedBGM_));
    }
}

void AudioManager::PlayBackgroundMusic(BGM music) {
    engine::AudioSource* source = backgroundSource.get();
    wantedBGM_ = static_cast<int>(music);
    if (!SoundOn()) {
        Silence();
        return;
    }
    if (playingBGM == static_cast<int>(music))
        return;
    StopAllCoroutines();
    // A stopped fade never reaches its own last line, so the flag is cleared here.
    fading_ = false;
    const AudioLoader::BackgroundMusicType* track = AudioLoader::GetBGM(music);
    if (source && track) {
        if (source->isPlaying()) {
            StartCoroutine(
                BackgroundMusicTransition(track->Clip(), track->Volume(), TRANSITION_TIME));
        } else {
            source->SetClip(track->Clip());
            source->SetVolume(track->Volume());
            source->Play();
        }
    }
    playingBGM = static_cast<int>(music);
}

void AudioManager::StopBackgroundMusic() {
    // Forgotten first, so switching the sound back on starts nothing.
    wantedBGM_ = -1;
    Silence();
}

void AudioManager::Silence() {
    StopAllCoroutines();
    fading_ = false;
    if (engine::AudioSource* source = backgroundSource.get())
        source->Stop();
    playingBGM = -1;
}

// Each step eases from the volume reached so far, so the fade slows as it nears its target.
// Real time: the music fades as well while the game is paused.
engine::Routine AudioManager::BackgroundMusicTransition(engine::AudioClipPtr clip, float vol,
                                                        float time) {
    engine::AudioSource* source = backgroundSource.get();
    if (!source)
        co_return;
    fading_ = true;
    float v = source->volume();
    for (float elapsed = 0.0f; elapsed < time; elapsed += engine::Time::unscaledDeltaTime) {
        // From volume 1 with time 0.5 and frames of 0.1 s, v goes 1, 0.8, 0.48, 0.192, 0.038; the
        // fade-in carries on from there.
        v += (0.0f - v) * (elapsed / time);
        source->SetVolume(v);
        co_await engine::EndOfFrame{};
    }
    source->Stop();
    source->SetClip(clip);
    source->Play();
    for (float elapsed = 0.0f; elapsed < time; elapsed += engine::Time::unscaledDeltaTime) {
        v += (vol - v) * (elapsed / time);
        source->SetVolume(v);
        co_await engine::EndOfFrame{};
    }
    fading_ = false;
}

// With the sound off, a sound effect stops the music too (the track asked for is kept for
// when the sound comes back on).
void AudioManager::PlaySoundEffect(SoundEffect effect, float loudness) {
    if (!SoundOn()) {
        Silence();
        return;
    }
    played.push_back(effect);
    engine::AudioSource* source = effectSource.get();
    const AudioLoader::SoundEffectType* entry = AudioLoader::GetSoundEffect(effect);
    // The volume check also keeps the division below from dividing by zero.
    if (!source || !entry || source->volume() <= 0.0f)
        return;
    // Entry volume 0.8 at loudness 0.5 with the source at 0.5 passes 0.8 * 0.5 / 0.5 = 0.8.
    source->PlayOneShot(entry->Clip(),
                        entry->Volume() * std::clamp(loudness, 0.0f, 1.0f) / source->volume());
}

}  // namespace controller
