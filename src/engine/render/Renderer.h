#pragma once

#include <functional>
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
class FrameSignature;
class Camera;
class Light;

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
    // Asked at each frame's drawing whether to draw it; without one, every frame is drawn. A
    // frame turned down leaves the last drawn picture as it was; what drawing moves on (the
    // particles of a system being looked at) still moves, so the next drawn frame is the one
    // that drawing every frame would have made.
    void SetDrawFilter(std::function<bool()> filter) { drawFilter_ = std::move(filter); }
    // Whether a frame that would come out as the last drawn one is left out (a window's frames:
    // a still screen costs nothing to show). Even a still screen is drawn again after
    // STILL_REDRAW_SECONDS of real time, so that a window uncovered meanwhile is whole again.
    static constexpr float STILL_REDRAW_SECONDS = 1.0f;
    void SetDrawOnlyChanges(bool value) { drawOnlyChanges_ = value; }
    // Frames actually drawn since the renderer was made.
    long framesDrawn() const { return framesDrawn_; }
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
    // What this frame is drawn from, against the last drawn frame's.
    bool SameAsLastDrawn(const Camera* camera, const Light* light);

    std::string error_;
    std::function<bool()> drawFilter_;
    bool drawOnlyChanges_ = false;
    std::unique_ptr<FrameSignature> signature_, lastDrawn_;
    float stillFor_ = 0.0f;  // real seconds since a frame was last drawn
    long framesDrawn_ = 0;
};

}  // namespace engine
