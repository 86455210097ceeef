#pragma once

#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {

// Writes an RGBA image (top row first) as a PNG file; false, with a logged error, when it
// cannot.
bool WritePng(const std::string& path, const Bitmap& image);

}  // namespace engine
