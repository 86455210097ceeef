#pragma once

#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// This frame's touches and keys, as the input system gathered them at the start of the frame.
class Input {
  public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    // The index-th finger on the screen, in the order the fingers went down. Out of range: an
    // error is logged and a cancelled touch is returned.
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static Vector2 mousePosition() { return mousePosition_; }

    // Set by the input system once per frame; tests may set a frame's state directly.
    static void SetFrame(std::vector<Touch> touches, std::vector<KeyCode> keysDown,
                         Vector2 mousePosition);
    static void Reset() { SetFrame({}, {}, {0, 0}); }

  private:
    static inline std::vector<Touch> touches_;
    static inline std::vector<KeyCode> keysDown_;
    static inline Vector2 mousePosition_{0, 0};
};

}  // namespace engine
