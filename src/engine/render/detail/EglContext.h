#pragma once

#include <memory>
#include <string>

#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A GL context with no window and no display server (Mesa's surfaceless platform), made
// current on the calling thread. Frames go to the renderer's own framebuffer.
class EglContext : public RenderContext {
  public:
    using Api = GraphicsApi;

    // nullptr and `error` set when no such context can be had here.
    static std::unique_ptr<EglContext> Create(Api api, std::string& error);
    ~EglContext() override;
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool gles() const override { return api_ == Api::Gles30; }
    void Present(const FrameTarget&) override {}

  private:
    EglContext(void* display, void* context, Api api)
        : display_(display), context_(context), api_(api) {}

    void* display_;
    void* context_;
    Api api_;
};

}  // namespace engine
