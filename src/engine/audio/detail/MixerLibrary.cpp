/*
 * Fills one process-wide table of SDL_mixer function pointers, taking their addresses directly
 * under Emscripten and binding them by name from the shared library elsewhere.
 */
#include "engine/audio/detail/MixerLibrary.h"

#include "engine/platform/detail/LateLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(std::string& problem) {
    static MixerLibrary library;
    // As a static's initialiser, the lambda binds once; later calls, even after a failure, repeat
    // the stored result.
    static const std::string failure = [] {
#ifdef __EMSCRIPTEN__
#define FLICKBOARD_MIXER_BIND(name) library.name = &Mix_##name;
        FLICKBOARD_MIXER_FUNCTIONS(FLICKBOARD_MIXER_BIND)
        return std::string();
#else
        static LateLibrary late("libSDL2_mixer-2.0.so.0");
#define FLICKBOARD_MIXER_BIND(name) late.Bind(library.name, "Mix_" #name);
        FLICKBOARD_MIXER_FUNCTIONS(FLICKBOARD_MIXER_BIND)
        return late.problem();
#endif
#undef FLICKBOARD_MIXER_BIND
    }();
    problem = failure;
    return failure.empty() ? &library : nullptr;
}

}  // namespace engine
