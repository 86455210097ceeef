#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "game/shared/GameEnums.h"

namespace controller {

// The scene's catalogue of sounds: every sound effect and music track with its clip and volume,
// looked up by the shared enumerations.
class AudioLoader : public engine::Component {
  public:
    struct SoundEffectType {
        SoundEffect soundEffect = SoundEffect::Click;
        engine::AudioClipPtr audioClip;
        float volume = 1.0f;

        SoundEffect Name() const { return soundEffect; }
        const engine::AudioClipPtr& Clip() const { return audioClip; }
        float Volume() const { return volume; }
        static void Describe(engine::FieldTable<SoundEffectType>& fields);
    };
    struct BackgroundMusicType {
        BGM backgroundMusic = BGM::Title;
        engine::AudioClipPtr audioClip;
        float volume = 1.0f;

        BGM Name() const { return backgroundMusic; }
        const engine::AudioClipPtr& Clip() const { return audioClip; }
        float Volume() const { return volume; }
        static void Describe(engine::FieldTable<BackgroundMusicType>& fields);
    };

    static inline engine::Handle<AudioLoader> _instance;

    std::vector<SoundEffectType> soundEffects;
    std::vector<BackgroundMusicType> backgroundMusics;
    std::map<SoundEffect, SoundEffectType> soundEffectDictionary;
    std::map<BGM, BackgroundMusicType> BGMDictionary;

    void Awake() override;

    // The catalogue entry, or nothing when there is no catalogue or the value has no entry
    // (an authoring fault, logged once per value).
    static const SoundEffectType* GetSoundEffect(SoundEffect effect);
    static const BackgroundMusicType* GetBGM(BGM music);

  private:
    mutable std::set<SoundEffect> missingEffects_;  // reported already
    mutable std::set<BGM> missingMusic_;
};

}  // namespace controller
