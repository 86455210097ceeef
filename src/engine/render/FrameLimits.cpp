#include "engine/render/FrameLimits.h"

#include <algorithm>

#include "engine/render/detail/GlApi.h"

namespace engine {

FrameSize LargestFrameSize() {
    GLint renderbuffer = 0, texture = 0;
    GLint viewport[2] = {0, 0};
    // Drivers may give a renderbuffer limit above what they can texture or view; the least of
    // the three holds whichever of them a driver enforces.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    const int side = std::min(renderbuffer, texture);
    return {std::min(side, static_cast<int>(viewport[0])),
            std::min(side, static_cast<int>(viewport[1]))};
}

FrameSize FitFrameSize(FrameSize wanted, FrameSize largest) {
    return {std::min(wanted.width, largest.width), std::min(wanted.height, largest.height)};
}

}  // namespace engine
