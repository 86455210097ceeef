/*
 * Renders a text request into a fresh RGBA bitmap through SDL_ttf. Render asks a program-wide font
 * cache for the font, draws the wrapped text to a surface, converts it to a fixed byte order and
 * copies it out row by row. The cache starts SDL_ttf on its first miss, and any failure on the way
 * yields an empty bitmap rather than nullptr.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/detail/TtfLibrary.h"

namespace engine {

namespace {

// Bound before any font is opened (FontCache::Start fails without it).
const TtfLibrary& Ttf() {
    std::string unused;
    return *TtfLibrary::Get(unused);
}

constexpr const char* FONT_DIR = "/usr/share/fonts/truetype/dejavu/";  // fonts-dejavu-core

// Open fonts by pixel size and style; closed (and SDL_ttf stopped) when the program ends.
class FontCache {
  public:
    ~FontCache() {
        // The map would otherwise be destroyed after this body, closing the fonts only once
        // SDL_ttf had been stopped.
        fonts_.clear();
        if (started_)
            Ttf().Quit();
    }

    // Returns a font the cache keeps owning, so callers must not close it. Nothing is evicted:
    // each new size and style, such as (40, false) and (40, true), adds an entry. After one
    // failure every later call returns nullptr, even for fonts already open.
    TTF_Font* Get(int pixelSize, bool bold) {
        if (failed_)
            return nullptr;
        auto key = std::make_pair(pixelSize, bold);
        if (auto it = fonts_.find(key); it != fonts_.end())
            return it->second.get();
        if (!started_ && !Start())
            return nullptr;
        std::string path =
            std::string(FONT_DIR) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        TTF_Font* font = Ttf().OpenFont(path.c_str(), pixelSize);
        if (!font) {
            Log::Error("cannot open the font " + path + ": " + TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        Ttf().SetFontKerning(font, 1);
        Ttf().SetFontHinting(font, TTF_HINTING_LIGHT);
        // The deleter is a pointer known only at run time, so the map's values have no default
        // constructor; that is why lookups use find and emplace instead of operator[].
        fonts_.emplace(key, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(font, Ttf().CloseFont));
        return font;
    }

  private:
    bool Start() {
        std::string problem;
        // This check comes before the first Ttf() call, which dereferences the result of Get
        // without testing it.
        if (!TtfLibrary::Get(problem)) {
            Log::Error("cannot start SDL_ttf: " + problem);
            failed_ = true;
            return false;
        }
        started_ = Ttf().Init() == 0;
        if (!started_) {
            Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
            failed_ = true;
        }
        return started_;
    }

    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts_;
    bool started_ = false;
    bool failed_ = false;  // reported once; text is then left empty
};

int WrappedAlign(float alignment) {
    // The cut-offs lie halfway between the expected 0, 0.5 and 1, so no exact float comparison is
    // needed.
    if (alignment < 0.25f)
        return TTF_WRAPPED_ALIGN_LEFT;
    return alignment > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::shared_ptr<Bitmap> TextRasterizer::Render(const Request& request) {
    static std::uint64_t versions = 0;
    auto bitmap = std::make_shared<Bitmap>();
    // Every bitmap gets a new number, empty ones included, so two renders can be told apart by
    // version.
    bitmap->version = ++versions;
    if (request.text.empty() || request.pixelSize <= 0)
        return bitmap;
    static FontCache fonts;
    TTF_Font* font = fonts.Get(request.pixelSize, request.bold);
    if (!font)
        return bitmap;
    // The alignment is a setting of the font, which texts of the same size and style share, so it
    // is set again for each render.
    Ttf().SetFontWrappedAlign(font, WrappedAlign(request.alignment));
    SDL_Surface* rendered =
        Ttf().RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                         static_cast<Uint32>(std::max(request.wrapWidth, 0)));
    if (!rendered)
        return bitmap;  // nothing to draw, e.g. only line breaks
    // RGBA32 means the bytes R, G, B, A in memory on any endianness, so alpha is at offset 3 of
    // each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return bitmap;
    bitmap->width = rgba->w;
    bitmap->height = rgba->h;
    bitmap->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // The surface's pitch may include padding: a 5 pixel row holds 20 bytes of data, yet the next
    // row may start later. Copying row by row leaves the padding out.
    std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap->rgba.data() + static_cast<std::size_t>(y) * row,
                    pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    row);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
