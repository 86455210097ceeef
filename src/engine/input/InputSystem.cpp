/*
 * Polls the source once per frame and publishes the outcome through Input's static state.
 * BeginFrame applies a resize first, then touches, mouse and held keys, and sends the pause call
 * last, so its receivers already see the new input. EndFrame passes the same frame to the
 * recorder, if one is set.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"

namespace engine {

InputSystem::InputSystem(std::unique_ptr<IInputSource> source) : source_(std::move(source)) {
    Input::Reset();
}

void InputSystem::BeginFrame(Scene& scene) {
    frame_ = source_->Poll();
    if (frame_.resized) {
        Screen::width = frame_.resized->width;
        Screen::height = frame_.resized->height;
    }
    quitRequested_ = quitRequested_ || frame_.quit;
    tracker_.Advance(frame_.touches);
    // Without a mouse report the first touch moves the mouse position; with neither, the last one
    // stays.
    if (frame_.mousePosition) {
        mousePosition_ = *frame_.mousePosition;
    } else if (!tracker_.touches().empty()) {
        mousePosition_ = tracker_.touches().front().position;
    }
    UpdateHeldKeys();
    Input::SetFrame(
        {tracker_.touches(), frame_.keysDown, frame_.keysUp, keysHeld_, mousePosition_});
    if (frame_.focused)
        scene.SendApplicationPause(!*frame_.focused);
}

void InputSystem::UpdateHeldKeys() {
    // Keys released while the application was away send no release: losing the focus lets go.
    if (frame_.focused == false)
        keysHeld_.clear();
    for (KeyCode key : frame_.keysDown) {
        if (std::find(keysHeld_.begin(), keysHeld_.end(), key) == keysHeld_.end())
            keysHeld_.push_back(key);
    }
    // Releases come after presses, so a key pressed and released within one frame is not left
    // held.
    std::erase_if(keysHeld_, [&](KeyCode key) {
        return std::find(frame_.keysUp.begin(), frame_.keysUp.end(), key) != frame_.keysUp.end();
    });
}

void InputSystem::EndFrame(Scene& /*scene*/) {
    if (!recorder_)
        return;
    // Replaces any step the source supplied with the one Time reports for this frame.
    frame_.dt = Time::unscaledDeltaTime;
    recorder_->Record(frame_);
}

void InputSystem::Clear(Scene& /*scene*/) {
    tracker_.Reset();
    keysHeld_.clear();
    Input::Reset();
}

}  // namespace engine
