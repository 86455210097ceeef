#include "game/audio/AudioManager.h"

namespace controller {

void AudioManager::Awake() {
    if (!_instance)
        _instance = this;
}

void AudioManager::PlaySoundEffect(SoundEffect effect) {
    played.push_back(effect);
}

}  // namespace controller
