#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays nothing and remembers everything: what was played, on which voice, when and at what
// volume. A voice counts as playing for its clip's length (for ever when looping), measured in
// the frame loop's real time. Used headless, when no audio device opens, and in tests.
class SilentAudioBackend : public IAudioBackend {
  public:
    struct Played {
        VoiceId voice;
        std::string clip;
        float volume;
        bool loop;
        bool oneShot;
        double at;  // Time::unscaledTime when it started
        int frame;  // Time::frameCount when it started
    };
    struct VoiceState {
        std::string clip;  // empty when stopped
        float volume = 1.0f;
        bool loop = false;
        double startedAt = 0.0;
        double length = 0.0;
    };

    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override { voices_.erase(voice); }
    void Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float volume) override;

    const std::vector<Played>& played() const { return played_; }
    const VoiceState* voice(VoiceId id) const;
    std::size_t openVoices() const { return voices_.size(); }

  private:
    std::map<VoiceId, VoiceState> voices_;
    std::vector<Played> played_;
    VoiceId next_ = 1;
};

}  // namespace engine
