/*
 * Owns the framebuffers and renderbuffers of a frame. Begin allocates them for the wanted size and
 * binds the one to draw into; after drawing, Resolve brings the colour into the plain framebuffer,
 * which BlitToWindow and ReadPixels then read. Those two therefore need Resolve to have run when
 * multisampling is on. A stored size of 0 stands for "nothing allocated", and this is how a new
 * sample count takes effect.
 */
#include "engine/render/detail/FrameTarget.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

FrameTarget::FrameTarget(bool invalidate, int samples) : invalidate_(invalidate) {
    SetSamples(samples);
}

void FrameTarget::SetSamples(int wanted) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With a GL limit of 4, a wish for 16 becomes 4 and one for -1 becomes 0.
    samples_ = std::clamp(wanted, 0, static_cast<int>(maxSamples));
    Release();  // the next Begin allocates at the new count
}

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Begin(int width, int height) {
    if (width != width_ || height != height_) {
        Release();
        // Release zeroes the size, so the new one is stored after it and before Allocate, whose
        // renderbuffers read it. A side of 0 becomes 1.
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

GLuint FrameTarget::MakeRenderbuffer(GLenum format, int samples) const {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    // A sample count of 0 gives ordinary single-sampled storage, so one call serves both kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    return id;
}

void FrameTarget::Allocate() {
    colorResolved_ = MakeRenderbuffer(GL_RGBA8, 0);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              colorResolved_);
    depth_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, samples_);
    // Without multisampling both names mean one framebuffer; the other methods compare them to
    // tell the two cases apart.
    drawFbo_ = resolveFbo_;
    if (samples_ > 0) {
        colorMs_ = MakeRenderbuffer(GL_RGBA8, samples_);
        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorMs_);
    }
    // Depth goes to whichever framebuffer was bound last, which is the drawn one in both cases.
    // Its sample count matches that framebuffer's colour, as a complete framebuffer requires.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void FrameTarget::Release() {
    // A shared framebuffer is deleted once, through the resolve name. GL ignores the name 0, so
    // releasing before any allocation, as the constructor does, or twice is harmless.
    if (drawFbo_ != resolveFbo_)
        glDeleteFramebuffers(1, &drawFbo_);
    glDeleteFramebuffers(1, &resolveFbo_);
    GLuint buffers[] = {colorMs_, depth_, colorResolved_};
    glDeleteRenderbuffers(3, buffers);
    drawFbo_ = resolveFbo_ = colorMs_ = depth_ = colorResolved_ = 0;
    width_ = height_ = 0;
}

void FrameTarget::Resolve() {
    if (drawFbo_ != resolveFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        // Resolving samples needs source and destination rectangles of equal size; any scaling is
        // left to BlitToWindow.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    if (invalidate_) {
        // Depth comes first so that a count of 1 drops depth alone: without multisampling the
        // drawn colour is the finished frame and must survive. With it, the samples are dropped
        // only after the copy above.
        const GLenum done[] = {GL_DEPTH_ATTACHMENT, GL_COLOR_ATTACHMENT0};
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glInvalidateFramebuffer(GL_FRAMEBUFFER, drawFbo_ != resolveFbo_ ? 2 : 1, done);
    }
}

void FrameTarget::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The frame is stretched to the whole window, whatever its proportions, with linear filtering
    // for sizes that differ.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

Bitmap FrameTarget::ReadPixels() const {
    Bitmap image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom-up; images are stored top row first.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    // Rows are swapped in pairs from the outside in; with a height of 5, rows 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

}  // namespace engine
