#pragma once

#include <optional>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchEventType { Down, Move, Up, Cancel };

// A raw finger event, in screen pixels (origin lower-left, y up).
struct TouchEvent {
    int fingerId = 0;
    TouchEventType type = TouchEventType::Down;
    Vector2 position{0, 0};
    bool operator==(const TouchEvent&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// Everything the platform reported for one frame, in the order it happened. The window's event
// pump, an input script and a recording all produce these; the input system turns them into the
// frame's touches and keys.
struct InputFrame {
    std::optional<float> dt;  // the frame's real time step, when a replay dictates it
    std::vector<TouchEvent> touches;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    std::optional<Vector2> mousePosition;
    std::optional<bool> focused;  // the application gained (true) or lost (false) the focus
    std::optional<ScreenSize> resized;
    bool quit = false;
    bool operator==(const InputFrame&) const = default;
};

}  // namespace engine
