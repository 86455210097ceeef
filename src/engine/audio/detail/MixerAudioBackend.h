#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Each voice owns a mixer channel; one-shots take any free channel
// of a shared pool that grows when all of them are busy. Clips are decoded on first use.
class MixerAudioBackend : public IAudioBackend {
  public:
    // Opens the audio device; nothing (and `problem` says why) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& problem);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float volume) override;

    // Channels playing now, voices and one-shots together.
    int PlayingChannels() const;

    // The levels of what the mixer sent to the device since metering began, full scale 1.
    struct OutputLevels {
        float peak = 0.0f;
        double rms = 0.0;
        long samples = 0;
        long clipped = 0;  // samples at full scale: the sum of the voices was cut off there
    };
    // Measures the mixed output from now on (on the mixer's thread), or stops measuring.
    void MeterOutput(bool on);
    OutputLevels MeteredOutput() const;

  private:
    struct Meter;
    MixerAudioBackend();
    int NewChannel(int group);
    Mix_Chunk* Chunk(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> chunks_;  // by file
    std::vector<int> freeVoices_;
    int channels_ = 0;
    std::unique_ptr<Meter> meter_;
};

}  // namespace engine
