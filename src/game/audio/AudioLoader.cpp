/*
 * Indexes the authored lists of sounds by enumeration value and answers lookups from the result.
 * Awake copies both lists into maps and claims the shared instance if nobody holds it yet; the
 * static getters go through that instance, so a lookup made before Awake finds nothing. The
 * pointers they return lead into the loader's own maps and must not outlive it.
 */
#include "game/audio/AudioLoader.h"

#include <string>

#include "engine/core/Log.h"

namespace controller {

namespace {

// A missing entry is reported the first time it is asked for; the game goes on without it.
template <class Key, class Entry>
const Entry* Find(const std::map<Key, Entry>& dictionary, Key key, std::set<Key>& reported,
                  const char* kind) {
    if (auto it = dictionary.find(key); it != dictionary.end())
        return &it->second;
    // The insert succeeds only for a key not yet in the set, so a lookup repeated every frame logs
    // a single line.
    if (reported.insert(key).second) {
        engine::Log::Error(std::string("the audio catalogue has no ") + kind + " '" +
                           std::string(engine::EnumName(key)) + "'");
    }
    return nullptr;
}

// Each value has one entry; a second is an authoring fault and the first one stays.
template <class Key, class Entry>
void Add(std::map<Key, Entry>& dictionary, const Entry& entry, const char* kind) {
    // emplace leaves an existing entry untouched and reports false, so list order decides which
    // duplicate wins.
    if (!dictionary.emplace(entry.Name(), entry).second) {
        engine::Log::Error(std::string("the audio catalogue has two entries for the ") + kind +
                           " '" + std::string(engine::EnumName(entry.Name())) + "'");
    }
}

}  // namespace

void AudioLoader::SoundEffectType::Describe(engine::FieldTable<SoundEffectType>& fields) {
    fields.Field("soundEffect", &SoundEffectType::soundEffect)
        .Field("audioClip", &SoundEffectType::audioClip)
        .Field("volume", &SoundEffectType::volume);
}

void AudioLoader::BackgroundMusicType::Describe(engine::FieldTable<BackgroundMusicType>& fields) {
    fields.Field("backgroundMusic", &BackgroundMusicType::backgroundMusic)
        .Field("audioClip", &BackgroundMusicType::audioClip)
        .Field("volume", &BackgroundMusicType::volume);
}

void AudioLoader::Awake() {
    // A later loader still fills its own maps, but the getters do not read them while the first
    // one holds the instance.
    if (!_instance)
        _instance = this;
    for (const SoundEffectType& entry : soundEffects)
        Add(soundEffectDictionary, entry, "sound effect");
    for (const BackgroundMusicType& entry : backgroundMusics)
        Add(BGMDictionary, entry, "music track");
}

const AudioLoader::SoundEffectType* AudioLoader::GetSoundEffect(SoundEffect effect) {
    // Having no loader gives null without a log line, unlike a missing entry. The loader is const
    // here, which is why the sets of reported keys are mutable.
    const AudioLoader* loader = _instance.get();
    return loader ? Find(loader->soundEffectDictionary, effect, loader->missingEffects_,
                         "sound effect")
                  : nullptr;
}

const AudioLoader::BackgroundMusicType* AudioLoader::GetBGM(BGM music) {
    const AudioLoader* loader = _instance.get();
    return loader ? Find(loader->BGMDictionary, music, loader->missingMusic_, "music track")
                  : nullptr;
}

}  // namespace controller
