/*
 * Plays queued frames back in first-in, first-out order, whether they came as a ready-made list,
 * through Push or from the finger shortcuts.
 */
#include "engine/input/ScriptedInputSource.h"

#include <vector>

namespace engine {

ScriptedInputSource::ScriptedInputSource(std::vector<InputFrame> frames)
    : frames_(frames.begin(), frames.end()) {}

InputFrame ScriptedInputSource::Poll() {
    if (frames_.empty())
        return {};
    InputFrame frame = std::move(frames_.front());
    frames_.pop_front();
    return frame;
}

void ScriptedInputSource::Down(int fingerId, Vector2 position) {
    PushTouch(fingerId, TouchEventType::Down, position);
}
void ScriptedInputSource::Move(int fingerId, Vector2 position) {
    PushTouch(fingerId, TouchEventType::Move, position);
}
void ScriptedInputSource::Up(int fingerId, Vector2 position) {
    PushTouch(fingerId, TouchEventType::Up, position);
}

// Each call makes a frame of its own, so a Down followed by an Up takes two Polls to play.
void ScriptedInputSource::PushTouch(int fingerId, TouchEventType type, Vector2 position) {
    InputFrame frame;
    frame.touches.push_back({fingerId, type, position});
    Push(std::move(frame));
}

// Peeks without removing the frame, so ask before Poll takes it. An empty queue also gives no
// value.
std::optional<float> ScriptedInputSource::NextDt() const {
    return frames_.empty() ? std::nullopt : frames_.front().dt;
}

}  // namespace engine
