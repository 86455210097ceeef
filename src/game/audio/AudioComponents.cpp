/*
 * Makes the sound and effect components known to the component registry under string names, with
 * the fields that can be set and the methods that can be called by name. Registration only records
 * member pointers; no component is created here.
 */
#include "game/audio/AudioComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/audio/AudioLoader.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectBurst.h"
#include "game/audio/EffectLoader.h"
#include "game/audio/EffectManager.h"

namespace controller {

void RegisterAudioComponents(engine::ComponentRegistry& r) {
    r.Register<AudioLoader>("AudioLoader")
        .Field("soundEffects", &AudioLoader::soundEffects)
        .Field("backgroundMusics", &AudioLoader::backgroundMusics);
    // PlaySoundEffect and PlayBackgroundMusic are cast to their int versions, since an overloaded
    // name alone doesn't tell the compiler which one to register.
    r.Register<AudioManager>("AudioManager")
        .Method("PlaySoundEffect",
                static_cast<void (AudioManager::*)(int)>(&AudioManager::PlaySoundEffect))
        .Method("PlayBackgroundMusic",
                static_cast<void (AudioManager::*)(int)>(&AudioManager::PlayBackgroundMusic))
        .Method("StopBackgroundMusic", &AudioManager::StopBackgroundMusic);
    r.Register<EffectBurst>("EffectBurst")
        .Field("count", &EffectBurst::count)
        .Field("duration", &EffectBurst::duration)
        .Field("startScale", &EffectBurst::startScale)
        .Field("endScale", &EffectBurst::endScale);
    r.Register<EffectLoader>("EffectLoader").Field("effects", &EffectLoader::effects);
    r.Register<EffectManager>("EffectManager");
}

}  // namespace controller
