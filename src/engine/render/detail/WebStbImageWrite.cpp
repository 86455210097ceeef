// The PNG writer's implementation: the desktop links Debian's compiled stb, the browser build
// compiles it here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
