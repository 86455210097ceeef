#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// One channel of sound that an audio source owns: it plays one clip at a time.
using VoiceId = int;

// What plays sound: the mixer on a real device, or a silent recorder.
class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;

    virtual VoiceId OpenVoice() = 0;
    virtual void CloseVoice(VoiceId voice) = 0;
    // Replaces whatever the voice was playing.
    virtual void Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Plays the clip once beside whatever else is playing (the voice only says who asked);
    // any number may overlap.
    virtual void PlayOneShot(VoiceId voice, const AudioClip& clip, float volume) = 0;
};

}  // namespace engine
