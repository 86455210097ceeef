#pragma once

#include <memory>
#include <string>

#include "engine/render/Window.h"

struct SDL_Window;

namespace engine {

// engine::Window made with SDL2: its events (closing, resizing) are pumped by SdlInputSource.
class SdlWindow : public Window {
  public:
    // nullptr and `error` set when no window can be opened (no display, no GL).
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height,
                                             std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool gles() const override;
    void Present(const FrameTarget& frame) override;
    void DrawableSize(int& width, int& height) const override;
    int RefreshRate() const override;
    bool visible() const override;
    void WaitForEvent(int ms) const override;

  private:
    SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
