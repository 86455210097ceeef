// The browser's WebGL 2 is OpenGL ES 3.0: its header stands in for desktop GL's and holds every
// call the renderer makes.
#pragma once

#include <GLES3/gl3.h>
