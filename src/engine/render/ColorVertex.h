#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A vertex of the unlit geometry built each frame (lines and particles). `uv` spans a
// particle's quad, 0..1; a point at the centre (0.5, 0.5) is fully opaque, so lines use that.
struct ColorVertex {
    Vector3 position;
    Color color;
    Vector2 uv{0.5f, 0.5f};
};

}  // namespace engine
