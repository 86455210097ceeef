/*
 * Checks that the bitmap is complete, then lets stb encode it into a file stream through a
 * callback; a failed encoding and a failed stream both end in a logged error and false.
 */
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Bitmap& image) {
    // stb gets a bare pointer without a size, so the byte count must match first: a 2 by 3 image
    // needs 24 bytes. Widening the width to size_t keeps the product out of int arithmetic.
    const bool complete =
        image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    if (!complete) {
        Log::Error("cannot write " + path + ": there is no drawn frame");
        return false;
    }
    // Written through our own stream, so that a write that fails at the last flush (a full
    // disk) is seen.
    std::ofstream out(path, std::ios::binary);
    const bool encoded =
        out.is_open() &&
        stbi_write_png_to_func(
            [](void* stream, void* bytes, int size) {
                static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
            },
            &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    // close() writes out what is still buffered and marks the stream failed if that fails, so
    // `out` is tested after it.
    out.close();
    if (!encoded || !out) {
        const int error = errno;
        Log::Error("cannot write " + path + ": " + std::generic_category().message(error));
        return false;
    }
    return true;
}

}  // namespace engine
