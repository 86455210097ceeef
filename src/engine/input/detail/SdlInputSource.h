#pragma once

#include <cstdint>
#include <map>

#include "engine/input/IInputSource.h"
#include "engine/input/detail/DesktopTouchEmulation.h"

namespace engine {

// The window's event pump (SDL): real touches, the mouse as a finger with the desktop
// two-finger emulation, key presses, window resizes, focus changes and the quit request.
// SDL's positions (origin top-left) become screen pixels with the origin at the lower-left.
class SdlInputSource : public IInputSource {
  public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    InputFrame Poll() override;

  private:
    Vector2 FromWindow(int x, int y) const;
    int FingerIndex(std::int64_t sdlFinger, bool down);

    DesktopTouchEmulation mouse_;
    Vector2 pointer_{0, 0};
    Vector2 lastPointer_{0, 0};            // as last reported
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> our finger id (lowest free)
    bool started_ = false;
};

}  // namespace engine
