/*
 * Chooses where a run's input comes from and hooks it into the scene. Start moves the chosen
 * source into an InputSystem that the scene holds, and the session keeps plain pointers to the
 * system and the source, so it may only be used while the scene lives. NextDt and Finish ask that
 * same source for time steps and for the script's verdict.
 */
#include "app/InputSession.h"

#include <vector>

#include "app/InputScript.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/WindowInput.h"
#include "engine/ui/UiSystem.h"

namespace app {

std::unique_ptr<InputSession> InputSession::Start(const Options& options, engine::Scene& scene) {
    std::unique_ptr<InputSession> session(new InputSession());
    std::unique_ptr<engine::IInputSource> source;
    // The first match wins: a replay, then a script, then no input when headless, then the window.
    if (!options.replayPath.empty()) {
        std::vector<engine::DataError> errors;
        auto frames = engine::InputRecording::Load(options.replayPath, errors);
        for (const auto& e : errors)
            engine::Log::Error(e.ToString());
        // Leaving here, before any system is added, keeps the scene as it was.
        if (!errors.empty())
            return nullptr;
        // Counted before the frames are moved into the source on the next line.
        session->frames_ = static_cast<int>(frames.size());
        auto replay = std::make_unique<engine::ScriptedInputSource>(std::move(frames));
        session->replay_ = replay.get();
        source = std::move(replay);
    } else if (!options.inputPath.empty()) {
        std::vector<engine::DataError> errors;
        auto script = InputScript::Load(options.inputPath, scene, errors);
        for (const auto& e : errors)
            engine::Log::Error(e.ToString());
        if (!script)
            return nullptr;
        session->frames_ = script->frameCount();
        session->script_ = script.get();
        source = std::move(script);
    } else if (options.headless) {
        source = std::make_unique<engine::ScriptedInputSource>();
    } else {
        source = engine::CreateWindowInputSource();
    }
    session->system_ = &scene.AddSystem<engine::InputSystem>(std::move(source));
    scene.AddSystem<engine::UiSystem>(scene);  // after input: it reads the frame's touches
    if (!options.recordPath.empty()) {
        session->recorder_ = std::make_unique<engine::InputRecorder>();
        session->recordPath_ = options.recordPath;
        session->system_->SetRecorder(session->recorder_.get());
    }
    return session;
}

InputSession::~InputSession() {
    // The recorder dies with the session while the system stays in the scene, so it is detached
    // first. system_ is still null when Start gave up early.
    if (system_)
        system_->SetRecorder(nullptr);
}

float InputSession::NextDt(float fallback) const {
    if (replay_)
        return replay_->NextDt().value_or(fallback);
    return script_ ? script_->NextDt().value_or(fallback) : fallback;
}

bool InputSession::quitRequested() const {
    return system_->quitRequested();
}

bool InputSession::Finish() const {
    // Saved before the script is judged, so a press that was not found does not cost the
    // recording.
    bool saved = !recorder_ || recorder_->Save(recordPath_);
    return (!script_ || script_->allPressesFound()) && saved;
}

}  // namespace app
