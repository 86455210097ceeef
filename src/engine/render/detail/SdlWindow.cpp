/*
 * Opens an SDL window with a GL context and shows finished frames in it. Create acquires the video
 * subsystem, the window and the context in that order, undoing the earlier steps when a later one
 * fails; the destructor releases them in reverse. Present copies a frame to the back buffer and
 * swaps.
 */
#include "engine/render/detail/SdlWindow.h"

#include <SDL.h>

#include "engine/render/detail/FrameTarget.h"
#include "engine/render/detail/WindowGl.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height,
                                             std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    const WindowGl gl = WindowGlVersion();
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gl.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no GL ") + (gl.es ? "ES " : "") + std::to_string(gl.major) + "." +
                std::to_string(gl.minor) + " context: " + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Asks that swaps wait for the display's refresh; the result is ignored, so a driver may
    // refuse.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::gles() const {
    return WindowGlVersion().es;
}

void SdlWindow::Present(const FrameTarget& frame) {
    int width = 0, height = 0;
    // Measured in pixels on each call, since a resize changes it and on high-DPI screens it can
    // exceed the window's size.
    DrawableSize(width, height);
    frame.BlitToWindow(width, height);
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

int SdlWindow::RefreshRate() const {
    // The desktop's mode, which a window shows at; the window's own is for full screen.
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // 0 means the rate is unknown, which SDL itself also reports that way.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

bool SdlWindow::visible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlWindow::WaitForEvent(int ms) const {
    // With a null event SDL leaves the event in the queue, so the input source still receives it.
    SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace engine
