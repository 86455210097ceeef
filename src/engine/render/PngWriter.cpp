/*
 * Checks that an image has all its pixels and then writes it as a PNG through stb_image_write,
 * logging either failure.
 */
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Bitmap& image) {
    const bool complete =
        image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    if (!complete) {
        Log::Error("cannot write " + path + ": there is no drawn frame");
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
