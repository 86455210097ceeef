#pragma once

#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/input/Touch.h"

namespace engine {

// Turns raw finger events into per-frame touches with phases. A finger changes phase at most
// once per frame, so every phase is seen: a finger that goes down and up within one frame is
// Began in that frame and Ended in the next. A touch is Began where the finger went down; its
// moves in that frame wait for the next. Moves within a frame add up. An ended or cancelled
// touch is reported for one frame, then dropped.
class TouchTracker {
  public:
    void Advance(const std::vector<TouchEvent>& events);
    const std::vector<Touch>& touches() const { return touches_; }
    void Reset();

  private:
    // False when the event must wait for the next frame.
    bool Apply(const TouchEvent& event);
    Touch* Find(int fingerId);

    std::vector<Touch> touches_;
    std::vector<bool> changed_;  // per touch: its phase already changed this frame
    std::vector<TouchEvent> waiting_;
};

}  // namespace engine
