#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine {

// The SDL_ttf functions the text rasterizer calls, bound when the first text is drawn (see
// LateLibrary): a headless run that draws nothing never loads the library.
struct TtfLibrary {
// clang-format off
#define FLICKBOARD_TTF_FUNCTIONS(X) \
    X(Init) \
    X(Quit) \
    X(OpenFont) \
    X(CloseFont) \
    X(SetFontKerning) \
    X(SetFontHinting) \
    X(SetFontWrappedAlign) \
    X(RenderUTF8_Blended_Wrapped)
// clang-format on
#define FLICKBOARD_TTF_POINTER(name) decltype(&TTF_##name) name = nullptr;
    FLICKBOARD_TTF_FUNCTIONS(FLICKBOARD_TTF_POINTER)
#undef FLICKBOARD_TTF_POINTER

    // Bound on the first call; nullptr (and why in `problem`) when the library or one of its
    // functions is missing.
    static const TtfLibrary* Get(std::string& problem);
};

}  // namespace engine
