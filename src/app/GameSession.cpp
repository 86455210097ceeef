#include "app/GameSession.h"

#include <fstream>
#include <string>

#include "app/GameServices.h"
#include "app/InputSession.h"
#include "app/Presentation.h"
#include "app/ReplayCheck.h"
#include "game/diagnostics/GameStateDump.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ads/AdDisplay.h"
#include "engine/platform/ads/AdServices.h"

namespace app {

namespace {

// --level without a scene plays the main catalogue.
std::string SceneToLoad(const Options& options) {
    return options.scene.empty() && options.level ? "scenes/main" : options.scene;
}

}  // namespace

// Declared in the order they are made: the presentation outlives the scene, whose renderer draws
// with it, and the ad services end after the scene, whose display they may still be showing on.
struct GameSession::Parts {
    explicit Parts(const Options& options) : services(options) {}

    GameServices services;
    Presentation presentation;
    std::optional<AdSession> ads;
    engine::Scene scene;
    std::unique_ptr<InputSession> input;
    FirstLevel firstLevel;
    std::optional<ReplayCheck> replay;
};

GameSession::GameSession(const Options& options) : options_(options) {}
GameSession::~GameSession() = default;

std::unique_ptr<GameSession> GameSession::Start(const Options& requested) {
    std::optional<ReplayCheck> replay = ReplayCheck::Open(requested);
    Options options = requested;
    if (replay)
        options.seed = replay->seed();  // a replay repeats the recorded random stream
    std::unique_ptr<GameSession> session(new GameSession(options));
    session->parts_ = std::make_unique<Parts>(session->options_);
    session->parts_->replay = std::move(replay);
    if (!session->Open())
        return nullptr;
    return session;
}

bool GameSession::Open() {
    Parts& p = *parts_;
    // A store that cannot be used (not ours, locked, unwritable) is left as it is: playing on
    // would lose whatever the player does, so the game does not start.
    if (!engine::Preferences::Usable())
        return false;
    if (!p.presentation.Open(options_))
        return false;
    // Without a window there are no window events to read: the run is headless.
    Options run = options_;
    run.headless = !p.presentation.windowed();
    p.ads.emplace(options_, run.headless);
    AddCoreSystems(p.scene);
    p.input = InputSession::Start(run, p.scene);
    if (!p.input)
        return false;
    if (p.presentation.windowed()) {
        engine::AdServices::SetPresenter(&p.scene.AddSystem<engine::AdDisplay>(
            p.scene, engine::AdServices::Mobile(), engine::AdServices::Placement()));
    }
    p.presentation.Attach(p.scene);  // after the interface, so it draws this frame's layout
    p.scene.SetSceneLoader(
        [](engine::Scene& s, const std::string& name) { return engine::LoadSceneFile(s, name); });
    const std::string sceneName = SceneToLoad(options_);
    if (!sceneName.empty() && !engine::LoadSceneFile(p.scene, sceneName)) {
        engine::Log::Error("cannot start: scene " + sceneName + " did not load");
        return false;
    }
    AddDevelopmentAids(options_, p.scene);
    // A window runs in real time until it is closed; headless runs one frame unless told.
    frames_ = options_.frames ? options_.frames : p.input->frames();
    if (!frames_ && !p.presentation.windowed())
        frames_ = 1;
    return true;
}

bool GameSession::Frame(float realDt) {
    Parts& p = *parts_;
    if (failed_ || (frames_ && frame_ >= *frames_) || p.input->quitRequested())
        return false;
    p.scene.Frame(p.input->NextDt(p.presentation.windowed() ? realDt : options_.dt));
    ++frame_;
    p.firstLevel.Observe();
    if (p.replay && !p.replay->LevelMatches(p.firstLevel)) {
        failed_ = true;
        return false;
    }
    return true;
}

int GameSession::Finish() {
    Parts& p = *parts_;
    if (failed_)
        return 1;
    if (!p.input->Finish())
        return 1;
    if (!options_.recordPath.empty() &&
        !engine::InputRecording::AddHeader(options_.recordPath,
                                           RecordingHeader(options_, p.firstLevel))) {
        engine::Log::Error("cannot write the recording's header to " + options_.recordPath);
        return 1;
    }
    if (!options_.screenshotPath.empty() &&
        !p.presentation.WriteScreenshot(options_.screenshotPath))
        return 1;
    if (!options_.statePath.empty()) {
        std::ofstream out(options_.statePath);
        out << StateDump() << '\n';
        if (!out) {
            engine::Log::Error("cannot write the state dump to " + options_.statePath);
            return 1;
        }
    }
    return 0;
}

std::string GameSession::StateDump() const {
    return game::GameStateDump(parts_->scene).dump(2);
}

}  // namespace app
