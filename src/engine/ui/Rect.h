#pragma once

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle given by its lower-left and upper-right corners.
struct Rect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
