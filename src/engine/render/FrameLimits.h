#pragma once

namespace engine {

struct FrameSize {
    int width = 0;
    int height = 0;
    bool operator==(const FrameSize&) const = default;
};

// The largest frame the current GL context can draw, resolve and read back, per side: the least
// of its renderbuffer, texture and viewport limits. A frame beyond them is not drawn at all (its
// buffers are never made), so a larger size has to be cut down before the first frame. Needs a
// current context.
FrameSize LargestFrameSize();

// `wanted` with each side cut to `largest`.
FrameSize FitFrameSize(FrameSize wanted, FrameSize largest);

}  // namespace engine
