/*
 * Opens an offscreen context through EGL and passes its error text back.
 */
#include "engine/render/OffscreenContext.h"

#include "engine/render/detail/EglContext.h"

namespace engine {

std::unique_ptr<RenderContext> OpenOffscreenContext(GraphicsApi api, std::string& error) {
    return EglContext::Create(api, error);
}

}  // namespace engine
