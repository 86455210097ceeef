#pragma once

namespace engine {

// The GL a window's context is made with.
struct WindowGl {
    int major;
    int minor;
    bool es;  // OpenGL ES (GLSL ES sources)
};

// Desktop OpenGL 3.3 core; in the browser, WebGL 2 (OpenGL ES 3.0).
WindowGl WindowGlVersion();

}  // namespace engine
