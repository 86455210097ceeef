// pngtile: lays PNG images out on a grid, each scaled to fit its cell, into one PNG.
//   pngtile OUT.png COLUMNS WIDTHxHEIGHT GAP IMAGE...
// Images fill the rows left to right, top to bottom; "-" leaves its cell empty. Each keeps its
// proportions and stands centred in its cell, with GAP pixels between the cells and round them.
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int CHANNELS = 4;
constexpr unsigned char BACKGROUND[CHANNELS] = {0x1B, 0x24, 0x33, 0xFF};

struct Sheet {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    Sheet(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * CHANNELS) {
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = BACKGROUND[i % CHANNELS];
    }
    unsigned char* At(int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * CHANNELS;
    }
};

// Scales the image in `file` to fit a cellW x cellH cell whose top-left corner is (x, y).
bool Place(Sheet& sheet, const std::string& file, int x, int y, int cellW, int cellH) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, CHANNELS);
    if (!pixels) {
        std::fprintf(stderr, "pngtile: cannot read %s: %s\n", file.c_str(), stbi_failure_reason());
        return false;
    }
    float scale = std::min(static_cast<float>(cellW) / w, static_cast<float>(cellH) / h);
    int fitW = std::max(1, static_cast<int>(w * scale)),
        fitH = std::max(1, static_cast<int>(h * scale));
    x += (cellW - fitW) / 2;
    y += (cellH - fitH) / 2;
    bool ok = stbir_resize_uint8_srgb(pixels, w, h, 0, sheet.At(x, y), fitW, fitH,
                                      sheet.width * CHANNELS, CHANNELS, 3, 0) != 0;
    stbi_image_free(pixels);
    if (!ok)
        std::fprintf(stderr, "pngtile: cannot scale %s\n", file.c_str());
    return ok;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: pngtile OUT.png COLUMNS WIDTHxHEIGHT GAP IMAGE...  (\"-\" for an "
                 "empty cell)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6)
        return Usage();
    const std::string out = argv[1];
    int columns = 0, cellW = 0, cellH = 0, gap = -1;
    if (std::sscanf(argv[2], "%d", &columns) != 1 ||
        std::sscanf(argv[3], "%dx%d", &cellW, &cellH) != 2 ||
        std::sscanf(argv[4], "%d", &gap) != 1 || columns <= 0 || cellW <= 0 || cellH <= 0 ||
        gap < 0)
        return Usage();
    std::vector<std::string> images(argv + 5, argv + argc);
    int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    Sheet sheet(columns * (cellW + gap) + gap, rows * (cellH + gap) + gap);
    bool ok = true;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i] == "-")
            continue;
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        ok = Place(sheet, images[i], gap + column * (cellW + gap), gap + row * (cellH + gap), cellW,
                   cellH) &&
             ok;
    }
    if (!stbi_write_png(out.c_str(), sheet.width, sheet.height, CHANNELS, sheet.rgba.data(),
                        sheet.width * CHANNELS)) {
        std::fprintf(stderr, "pngtile: cannot write %s\n", out.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}
