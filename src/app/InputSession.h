#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Scene;
class InputSystem;
class InputRecorder;
class ScriptedInputSource;
}  // namespace engine

namespace app {

class InputScript;

// The run's input and interface systems, set up as the options ask: the window's event pump,
// or (headless) a replay or no input at all; a recorder when asked to record.
class InputSession {
  public:
    // Adds the systems to the scene; nothing (and an error logged) when the replay cannot be read.
    static std::unique_ptr<InputSession> Start(const Options& options, engine::Scene& scene);
    ~InputSession();

    // The next frame's time step: the replay's, else `fallback`.
    float NextDt(float fallback) const;
    // Frames to run when the options do not say: a replay's length.
    std::optional<int> frames() const { return frames_; }
    bool quitRequested() const;
    // Writes the recording, if one was asked for; false when it cannot be written.
    bool Finish() const;

  private:
    InputSession() = default;
    engine::InputSystem* system_ = nullptr;
    engine::ScriptedInputSource* replay_ = nullptr;
    InputScript* script_ = nullptr;
    std::unique_ptr<engine::InputRecorder> recorder_;
    std::string recordPath_;
    std::optional<int> frames_;
};

}  // namespace app
