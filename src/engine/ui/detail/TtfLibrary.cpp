/*
 * Fills one shared table of SDL_ttf function pointers on the first call to Get. The static
 * initialiser does the binding once, and later calls return the same outcome, including the same
 * problem text after a failure.
 */
#include "engine/ui/detail/TtfLibrary.h"

#include "engine/platform/detail/LateLibrary.h"

namespace engine {

const TtfLibrary* TtfLibrary::Get(std::string& problem) {
    static TtfLibrary library;
    static const std::string failure = [] {
#ifdef __EMSCRIPTEN__
#define FLICKBOARD_TTF_BIND(name) library.name = &TTF_##name;
        FLICKBOARD_TTF_FUNCTIONS(FLICKBOARD_TTF_BIND)
        return std::string();
#else
        // Static, so that it outlives this lambda, as the bound pointers do.
        static LateLibrary late("libSDL2_ttf-2.0.so.0");
#define FLICKBOARD_TTF_BIND(name) late.Bind(library.name, "TTF_" #name);
        FLICKBOARD_TTF_FUNCTIONS(FLICKBOARD_TTF_BIND)
        return late.problem();
#endif
#undef FLICKBOARD_TTF_BIND
    }();
    problem = failure;
    return failure.empty() ? &library : nullptr;
}

}  // namespace engine
