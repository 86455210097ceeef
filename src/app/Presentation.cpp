#include "app/Presentation.h"

#include <cstdlib>
#include <string>
#include <thread>

#include "app/FrameCap.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Screen.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/FrameLimits.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace app {

namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// Ends each windowed frame, once it is shown, no sooner than the display can show the next.
// While the window cannot be seen, the game waits for an event instead, waking at least every
// HIDDEN_WAKE_MS for the time that passes meanwhile: within what one frame's fixed steps can
// catch up on (8 steps of 0.02 s), so the game's time keeps pace while hidden.
class FramePacing : public engine::SceneSystem {
  public:
    static constexpr int HIDDEN_WAKE_MS = 150;

    FramePacing(const engine::Window& window, int refreshHz) : window_(window), cap_(refreshHz) {}
    void EndFrame(engine::Scene&) override {
        if (!window_.visible()) {
            window_.WaitForEvent(HIDDEN_WAKE_MS);
            return;
        }
        std::this_thread::sleep_for(cap_.Wait(FrameCap::Clock::now()));
    }

  private:
    const engine::Window& window_;
    FrameCap cap_;
};

// A frame larger than the GL can make is never drawn (its buffers fail and a screenshot reads
// nothing but zeros, or the run aborts allocating them): each side is cut to the largest the
// context can make, and the log says so.
void FitScreenToRenderer() {
    const engine::FrameSize wanted{engine::Screen::width, engine::Screen::height};
    const engine::FrameSize largest = engine::LargestFrameSize();
    const engine::FrameSize fitted = engine::FitFrameSize(wanted, largest);
    if (fitted == wanted)
        return;
    engine::Log::Warning("the renderer makes frames of at most " + std::to_string(largest.width) +
                         "x" + std::to_string(largest.height) + " pixels: drawing " +
                         std::to_string(wanted.width) + "x" + std::to_string(wanted.height) +
                         " as " + std::to_string(fitted.width) + "x" +
                         std::to_string(fitted.height));
    engine::Screen::width = fitted.width;
    engine::Screen::height = fitted.height;
}

}  // namespace

Presentation::Presentation() = default;
Presentation::~Presentation() = default;

bool Presentation::Open(const Options& options) {
    engine::Screen::width = options.width;
    engine::Screen::height = options.height;
    std::string error;
    if (!options.headless) {
        if (!HasDisplay()) {
            engine::Log::Info("no display: running headless");
        } else if (auto window =
                       engine::Window::Open("Flickboard", options.width, options.height, error)) {
            window->DrawableSize(engine::Screen::width, engine::Screen::height);
            FitScreenToRenderer();
            window_ = window.get();
            context_ = std::move(window);
            return true;
        } else {
            engine::Log::Info(error + ": running headless");
        }
    }
    if (options.screenshotPath.empty())
        return true;
    context_ = engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error);
    if (!context_) {
        engine::Log::Error("cannot draw the screenshot: " + error);
        return false;
    }
    FitScreenToRenderer();
    return true;
}

void Presentation::Attach(engine::Scene& scene) {
    if (context_)
        renderer_ = &scene.AddSystem<engine::Renderer>(*context_);
    // A screenshot is a picture to look at, not a frame to keep up with: it is always drawn
    // with smooth edges, whatever they cost the rasterizer at hand.
    if (renderer_ && !window_)
        renderer_->SetMultisampling(engine::Renderer::GPU_SAMPLES);
    if (window_ && renderer_) {
        // A window shows a frame only when it differs from the one on screen, and none while
        // it cannot be seen.
        renderer_->SetDrawOnlyChanges(true);
        renderer_->SetDrawFilter([window = window_] { return window->visible(); });
    }
    // After the renderer: the frame is shown before the wait. A browser paces the frames itself.
    if (window_ && !engine::FramesPacedByHost())
        scene.AddSystem<FramePacing>(*window_, window_->RefreshRate());
}

void Presentation::DrawOnlyWhen(std::function<bool()> wanted) {
    if (renderer_ && !window_)
        renderer_->SetDrawFilter(std::move(wanted));
}

bool Presentation::WriteScreenshot(const std::string& path) const {
    if (!renderer_) {
        engine::Log::Error("cannot write " + path + ": nothing was drawn");
        return false;
    }
    return engine::WritePng(path, renderer_->ReadFrame());
}

}  // namespace app
