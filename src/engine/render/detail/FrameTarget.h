#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/detail/GlApi.h"

namespace engine {

// Where a frame is drawn: a multisampled colour + depth framebuffer, resolved into a plain one
// that screenshots read and windows copy to the screen; without multisampling, the plain one
// is drawn into directly.
class FrameTarget {
  public:
    // `invalidate`: tell the GL when the depth and multisampled colour are done with (GLES 3.0
    // has it; tile-based phone GPUs then never write them out to memory).
    FrameTarget(bool invalidate, int samples);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)allocates when the size changes; the frame is then bound for drawing.
    void Begin(int width, int height);
    void Resolve();
    // Copies the resolved frame onto the bound window's framebuffer, scaled to fit.
    void BlitToWindow(int windowWidth, int windowHeight) const;
    // The resolved frame, top row first.
    Bitmap ReadPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // Samples per pixel, up to what the GL offers (0: none); the frame is made anew.
    void SetSamples(int wanted);

  private:
    void Allocate();
    void Release();
    GLuint MakeRenderbuffer(GLenum format, int samples) const;

    bool invalidate_;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    GLuint drawFbo_ = 0, resolveFbo_ = 0;  // the same framebuffer without multisampling
    GLuint colorMs_ = 0, depth_ = 0, colorResolved_ = 0;
};

}  // namespace engine
