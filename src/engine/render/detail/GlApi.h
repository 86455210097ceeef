#pragma once

// The one place that pulls in OpenGL. The entry points come from libOpenGL, which dispatches to
// whichever context (SDL window or EGL offscreen, desktop GL or GLES) is current.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
