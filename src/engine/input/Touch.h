#pragma once

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the game sees it in this frame. Positions are screen pixels with
// the origin at the lower-left corner; deltaPosition is the movement since the last frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
