/*
 * Forwards the request to the SDL implementation, so that callers depend on the abstract window
 * alone.
 */
#include "engine/render/Window.h"

#include "engine/render/detail/SdlWindow.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height,
                                     std::string& error) {
    return SdlWindow::Create(title, width, height, error);
}

}  // namespace engine
