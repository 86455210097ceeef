#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderContext.h"

namespace engine {

// A resizable desktop window with a GL 3.3 core context, current on the calling thread. Its
// events (closing, resizing) are read by the window's input source.
class Window : public RenderContext {
  public:
    // nullptr and `error` set when no window can be opened (no display, no GL).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        std::string& error);

    // The size of the window's drawable area, in pixels.
    virtual void DrawableSize(int& width, int& height) const = 0;
    // Frames a second the window's display shows; 0 when the display does not say.
    virtual int RefreshRate() const = 0;
    // False while the window cannot be seen (hidden, minimised): nothing need be drawn.
    virtual bool visible() const = 0;
    // Sleeps until an event arrives (input, the window shown again) or `ms` milliseconds have
    // passed, whichever is first; the event stays queued for the window's input source.
    virtual void WaitForEvent(int ms) const = 0;
};

}  // namespace engine
