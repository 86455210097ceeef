#pragma once

#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What Input reports for one frame.
struct InputState {
    std::vector<Touch> touches;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    std::vector<KeyCode> keysHeld;
    Vector2 mousePosition{0, 0};
};

// This frame's touches and keys, as the input system gathered them at the start of the frame.
class Input {
  public:
    static int touchCount() { return static_cast<int>(frame_.touches.size()); }
    // The index-th finger on the screen, in the order the fingers went down. Out of range: an
    // error is logged and a cancelled touch is returned.
    static Touch GetTouch(int index);
    // Pressed in this frame; released in this frame; held down (from its press on).
    static bool GetKeyDown(KeyCode key) { return Contains(frame_.keysDown, key); }
    static bool GetKeyUp(KeyCode key) { return Contains(frame_.keysUp, key); }
    static bool GetKey(KeyCode key) { return Contains(frame_.keysHeld, key); }
    static Vector2 mousePosition() { return frame_.mousePosition; }

    // Set by the input system once per frame; tests may set a frame's state directly.
    static void SetFrame(InputState frame) { frame_ = std::move(frame); }
    static void Reset() { frame_ = {}; }

  private:
    static bool Contains(const std::vector<KeyCode>& keys, KeyCode key);
    static inline InputState frame_;
};

}  // namespace engine
