#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shared/GameEnums.h"

namespace controller {

// Plays the game's music and sound effects. For now it keeps a record of what was asked for,
// which the headless runner reports; the mixer joins it with the audio catalogue.
class AudioManager : public engine::Component {
  public:
    static inline engine::Handle<AudioManager> _instance;
    static AudioManager* Instance() { return _instance.get(); }

    int playingBGM = -1;
    std::vector<SoundEffect> played;  // every sound effect asked for, in order

    void Awake() override;
    void PlaySoundEffect(SoundEffect effect);
    void PlaySoundEffect(int effect) { PlaySoundEffect(static_cast<SoundEffect>(effect)); }
    void PlayBackgroundMusic(BGM music) { playingBGM = static_cast<int>(music); }
    void PlayBackgroundMusic(int music) { PlayBackgroundMusic(static_cast<BGM>(music)); }
    void StopBackgroundMusic() { playingBGM = -1; }
};

}  // namespace controller
