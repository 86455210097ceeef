/*
 * Stands in for a sound device by keeping two records: the present state of each open voice and a
 * growing log of everything played. Whether a voice is playing is worked out from the clock when
 * asked, so nothing has to be updated per frame.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

VoiceId SilentAudioBackend::OpenVoice() {
    // Ids count up and aren't reused, so a closed id can't reach a newer voice.
    voices_[next_] = {};
    return next_++;
}

void SilentAudioBackend::Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return;
    it->second = {clip.name(), volume, loop, Time::unscaledTime, clip.length()};
    played_.push_back(
        {voice, clip.name(), volume, loop, false, Time::unscaledTime, Time::frameCount});
}

void SilentAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end())
        it->second.clip.clear();
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const VoiceState* state = this->voice(voice);
    if (!state || state->clip.empty())
        return false;
    // A 2 second clip started at 10 plays until just before 12.
    return state->loop || Time::unscaledTime < state->startedAt + state->length;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end())
        it->second.volume = volume;
}

void SilentAudioBackend::PlayOneShot(VoiceId voice, const AudioClip& clip, float volume) {
    // The voice's state stays as it is, so one-shots don't affect IsPlaying.
    played_.push_back(
        {voice, clip.name(), volume, false, true, Time::unscaledTime, Time::frameCount});
}

const SilentAudioBackend::VoiceState* SilentAudioBackend::voice(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
