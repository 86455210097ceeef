#include "engine/render/detail/WindowGl.h"

namespace engine {

WindowGl WindowGlVersion() {
    return {3, 0, true};  // WebGL 2
}

}  // namespace engine
