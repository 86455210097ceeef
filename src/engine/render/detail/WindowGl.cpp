/*
 * Selects the context version for builds running on desktop OpenGL.
 */
#include "engine/render/detail/WindowGl.h"

namespace engine {

WindowGl WindowGlVersion() {
    return {3, 3, false};
}

}  // namespace engine
