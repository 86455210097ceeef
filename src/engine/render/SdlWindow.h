#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderContext.h"

struct SDL_Window;

namespace engine {

// A resizable desktop window with a GL 3.3 core context, current on the calling thread. Its
// events (closing, resizing) are read by input.
class SdlWindow : public RenderContext {
  public:
    // nullptr and `error` set when no window can be opened (no display, no GL).
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height,
                                             std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool gles() const override { return false; }
    void Present(const FrameTarget& frame) override;
    // The size of the window's drawable area, in pixels.
    void DrawableSize(int& width, int& height) const;

  private:
    SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
