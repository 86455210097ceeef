#pragma once

namespace engine {

// The drawable area in pixels (the window, or the offscreen target when headless). Screen
// positions have their origin at the lower-left corner, y pointing up.
class Screen {
  public:
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;
    static inline int width = 540;
    static inline int height = 960;
};

}  // namespace engine
