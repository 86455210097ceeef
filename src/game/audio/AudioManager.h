#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/shared/GameEnums.h"

namespace engine {
class AudioSource;
}

namespace controller {

// Plays the game's music, with a short cross-fade between tracks, and its sound effects, both
// from the audio catalogue and only while the player's sound switch is on. Switching the sound
// off stops the music at once; switching it on again starts the track asked for last.
class AudioManager : public engine::Component {
  public:
    static constexpr float TRANSITION_TIME = 0.5f;  // seconds per half of a cross-fade

    static inline engine::Handle<AudioManager> _instance;
    static AudioManager* Instance() { return _instance.get(); }

    engine::Handle<engine::AudioSource> backgroundSource;  // loops the music
    engine::Handle<engine::AudioSource> effectSource;      // one-shots, overlapping
    int playingBGM = -1;
    std::vector<SoundEffect> played;  // every sound effect that played, in order

    void Awake() override;
    void Update() override;

    void PlayBackgroundMusic(BGM music);
    void PlayBackgroundMusic(int music) { PlayBackgroundMusic(static_cast<BGM>(music)); }
    void StopBackgroundMusic();
    void PlaySoundEffect(SoundEffect effect) { PlaySoundEffect(effect, 1.0f); }
    // The effect at `loudness` (0..1) of its catalogue volume: a soft shot sounds soft.
    void PlaySoundEffect(SoundEffect effect, float loudness);
    void PlaySoundEffect(int effect) { PlaySoundEffect(static_cast<SoundEffect>(effect)); }

    // Fades the music out, swaps the clip and fades it in, `time` seconds each way.
    engine::Routine BackgroundMusicTransition(engine::AudioClipPtr clip, float vol, float time);
    bool Fading() const { return fading_; }

  private:
    static bool SoundOn();
    // Stops the music and forgets what plays, keeping the track asked for.
    void Silence();
    bool fading_ = false;
    int wantedBGM_ = -1;  // the track asked for last, played or not; -1 after a stop
    bool soundWasOn_ = true;
};

}  // namespace controller
