#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/input/IInputSource.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class InputRecorder;

// Gathers the frame's raw input from its source at the start of each frame: resizes update
// Screen, focus changes reach components as OnApplicationPause, a quit request is kept for the
// run loop, and finger events become the touches and keys that Input reports. A recorder, when
// attached, keeps every frame's input and time step so the run can be replayed exactly.
class InputSystem : public SceneSystem {
  public:
    explicit InputSystem(std::unique_ptr<IInputSource> source);

    void BeginFrame(Scene& scene) override;
    void EndFrame(Scene& scene) override;
    void Clear(Scene& scene) override;

    bool quitRequested() const { return quitRequested_; }
    // Asks the run loop to end after this frame, as closing the window does.
    void RequestQuit() { quitRequested_ = true; }
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  private:
    void UpdateHeldKeys();

    std::unique_ptr<IInputSource> source_;
    TouchTracker tracker_;
    InputFrame frame_;
    Vector2 mousePosition_{0, 0};
    std::vector<KeyCode> keysHeld_;
    InputRecorder* recorder_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace engine
