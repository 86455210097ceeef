// The browser's side of the offscreen context: a page draws into its canvas only, and has no
// display-less EGL to draw without one.
#include "engine/render/OffscreenContext.h"

namespace engine {

std::unique_ptr<RenderContext> OpenOffscreenContext(GraphicsApi, std::string& error) {
    error = "no offscreen drawing in the browser";
    return nullptr;
}

}  // namespace engine
