#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// The SDL_mixer functions the mixer backend calls, bound when the first audio device opens (see
// LateLibrary): a headless run never loads the library.
struct MixerLibrary {
// clang-format off
#define FLICKBOARD_MIXER_FUNCTIONS(X) \
    X(Init) \
    X(Quit) \
    X(OpenAudio) \
    X(CloseAudio) \
    X(AllocateChannels) \
    X(GroupChannel) \
    X(GroupAvailable) \
    X(LoadWAV) \
    X(FreeChunk) \
    X(PlayChannel) \
    X(HaltChannel) \
    X(Playing) \
    X(Volume) \
    X(SetPostMix)
// clang-format on
#define FLICKBOARD_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
    FLICKBOARD_MIXER_FUNCTIONS(FLICKBOARD_MIXER_POINTER)
#undef FLICKBOARD_MIXER_POINTER

    // Bound on the first call; nullptr (and why in `problem`) when the library or one of its
    // functions is missing.
    static const MixerLibrary* Get(std::string& problem);
};

}  // namespace engine
