#pragma once

namespace engine {

class FrameTarget;

// A current GL context the renderer draws with: a window's, or an offscreen one.
class RenderContext {
  public:
    virtual ~RenderContext() = default;
    // GLSL ES sources need their own version line.
    virtual bool gles() const = 0;
    // Shows a finished frame (a window copies it to the screen; offscreen there is nothing to
    // show).
    virtual void Present(const FrameTarget& frame) = 0;
};

}  // namespace engine
