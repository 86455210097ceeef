#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/input/IInputSource.h"

namespace engine {

// Input fed by a test, an input script or a replay: one queued frame per Poll, then empty
// frames once the queue runs out.
class ScriptedInputSource : public IInputSource {
  public:
    ScriptedInputSource() = default;
    explicit ScriptedInputSource(std::vector<InputFrame> frames);

    InputFrame Poll() override;
    void Push(InputFrame frame) { frames_.push_back(std::move(frame)); }
    // Shortcuts that queue a frame holding one finger event.
    void Down(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Up(int fingerId, Vector2 position);

    // The time step the next frame asks for, when it was recorded with one.
    std::optional<float> NextDt() const;

  private:
    void PushTouch(int fingerId, TouchEventType type, Vector2 position);
    std::deque<InputFrame> frames_;
};

}  // namespace engine
