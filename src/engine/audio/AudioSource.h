#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on its object: one clip at a time on its own voice (looping or not), plus any
// number of overlapping one-shots. `isPlaying` is about the clip, not the one-shots.
class AudioSource : public Component {
  public:
    bool loop = false;
    bool playOnAwake = true;  // starts the clip whenever the source is switched on

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(const AudioClipPtr& clip) { clip_ = clip; }
    float volume() const { return volume_; }
    // Takes effect at once, also on the clip that is playing; clamped to 0..1.
    void SetVolume(float volume);

    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays `clip` once at this source's volume times `volumeScale`, beside anything playing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // This source's voice on the current backend, opened on first use.
    VoiceId Voice();
    bool HasVoice() const;

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    VoiceId voice_ = 0;
    int generation_ = -1;  // the backend generation voice_ belongs to
};

}  // namespace engine
