/*
 * Drives one voice on the current backend, opened when something is first played. The voice id is
 * valid only while generation_ equals Audio::BackendGeneration(); after a backend change the old
 * id is ignored, and the next play opens a new voice and passes the stored volume along.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

bool AudioSource::HasVoice() const {
    return generation_ == Audio::BackendGeneration();
}

VoiceId AudioSource::Voice() {
    if (!HasVoice()) {
        voice_ = Audio::Backend().OpenVoice();
        generation_ = Audio::BackendGeneration();
    }
    return voice_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (HasVoice())
        Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!clip_)
        return;
    Audio::Backend().Play(Voice(), *clip_, volume_, loop);
}

void AudioSource::Stop() {
    if (HasVoice())
        Audio::Backend().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    return HasVoice() && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip)
        return;
    Audio::Backend().PlayOneShot(Voice(), *clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (HasVoice())
        Audio::Backend().CloseVoice(voice_);
    // The backend count starts at 0 and goes up, so -1 matches none and HasVoice() turns false.
    generation_ = -1;
}

}  // namespace engine
