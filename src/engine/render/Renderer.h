#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class RenderContext;
class FrameTarget;
class MeshPass;
class ShadowPass;
class EdgeFringePass;
class BillboardPass;
class OverlayPass;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;

// Draws the scene through its main camera into a frame the size of engine::Screen: opaque
// meshes, the shadows on them, their outlines smoothed where multisampling is off, transparent
// meshes, then lines and particles, then the 2D lists of
// every overlay source system on top, and hands the frame to the context to show. Needs its context
// current for its whole life.
class Renderer : public SceneSystem {
  public:
    explicit Renderer(RenderContext& context);
    ~Renderer() override;

    // False when a shader did not build (the error says why); nothing is drawn then.
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void Draw(Scene& scene) override;
    // Smoothing of edges by multisampling: samples per pixel, capped at what the GL offers; 0
    // turns it off. Unless set: GPU_SAMPLES where a GPU draws (tile-based phone GPUs resolve
    // them on chip), none on a software rasterizer (Mesa's llvmpipe or softpipe), which pays
    // for every sample on the CPU: there 4 samples cost about four times the frame.
    static constexpr int GPU_SAMPLES = 4;
    void SetMultisampling(int samples);
    int multisampling() const;
    // Blocks until the GL has finished every frame drawn so far (for measurements).
    void Finish() const;
    // The last drawn frame, top row first.
    Bitmap ReadFrame() const;
    // The 2D list drawn over the last frame.
    const DrawList2D& overlay() const { return overlay_; }

  private:
    RenderContext& context_;
    std::unique_ptr<FrameTarget> frame_;
    std::unique_ptr<MeshPass> meshes_;
    std::unique_ptr<ShadowPass> shadows_;
    std::unique_ptr<EdgeFringePass> fringes_;
    std::unique_ptr<BillboardPass> billboards_;
    std::unique_ptr<OverlayPass> overlayPass_;
    DrawList2D overlay_;
    // This frame's drawables of the drawn scene (kept to reuse their storage).
    std::vector<MeshRenderer*> meshList_;
    std::vector<LineRenderer*> lineList_;
    std::vector<ParticleSystem*> particleList_;
    std::string error_;
};

}  // namespace engine
