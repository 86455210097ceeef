#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderContext.h"

namespace engine {

enum class GraphicsApi { OpenGL33, Gles30 };

// A GL context with no window and no display server, current on the calling thread: for
// screenshots and for drawing in tests and benchmarks. nullptr and `error` set when no such
// context can be had here.
std::unique_ptr<RenderContext> OpenOffscreenContext(GraphicsApi api, std::string& error);

}  // namespace engine
