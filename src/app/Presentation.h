#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class RenderContext;
class Renderer;
class Scene;
class Window;
}  // namespace engine

namespace app {

// How the game's frames are shown: in a desktop window, drawn offscreen (for a screenshot), or
// not drawn at all (a headless run without a screenshot). Must outlive the scene it draws.
class Presentation {
  public:
    Presentation();
    ~Presentation();

    // Opens a window, or an offscreen context, as the options ask. False (and logged) when a
    // screenshot is asked for and nothing can draw it.
    bool Open(const Options& options);
    // Adds the renderer to the scene when there is anything to draw with, and to a window's
    // frames the wait that holds them to the display's rate.
    void Attach(engine::Scene& scene);
    bool windowed() const { return window_ != nullptr; }
    // Offscreen, draws only the frames for which `wanted` says so (a screenshot's frame).
    void DrawOnlyWhen(std::function<bool()> wanted);
    bool WriteScreenshot(const std::string& path) const;

  private:
    std::unique_ptr<engine::RenderContext> context_;
    engine::Window* window_ = nullptr;
    engine::Renderer* renderer_ = nullptr;
};

}  // namespace app
