#include "app/GameSession.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "app/GameServices.h"
#include "app/InputSession.h"
#include "app/Linter.h"
#include "app/Presentation.h"
#include "app/ReplayCheck.h"
#include "app/SaveCheck.h"
#include "game/diagnostics/GameStateDump.h"

#include "engine/core/Format.h"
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

// A level that lint refuses is not played: its faults would play wrongly without a word (a wall
// scaled past the physics' reach turns the carrom's position into NaN).
bool LevelPasses(const Options& options) {
    const int faults = LintLevelToPlay(options).value_or(0);
    if (faults == 0)
        return true;
    const std::string what = options.level ? "level " + options.level->Name() : options.scene;
    engine::Log::Error(engine::Format("cannot start: {} has {} fault{} (above), as lint finds",
                                      what, faults, faults == 1 ? "" : "s"));
    return false;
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
    if (!LevelPasses(options))
        return nullptr;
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
    // Offscreen, no one sees a frame but the last, which the screenshot writes.
    p.presentation.DrawOnlyWhen(
        [this] { return (frames_ && frame_ + 1 >= *frames_) || parts_->input->quitRequested(); });
    return true;
}

bool GameSession::realTime() const {
    return parts_->presentation.windowed();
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
        out.close();  // a full disk shows only as the last bytes are flushed
        if (!out) {
            const int error = errno;
            engine::Log::Error("cannot write the state dump to " + options_.statePath + ": " +
                               std::generic_category().message(error));
            return 1;
        }
    }
    if (std::optional<std::string> failed = FailedSavesAtExit(engine::Preferences::Store())) {
        engine::Log::Error(*failed);
        return 1;
    }
    return 0;
}

std::string GameSession::StateDump() const {
    return game::GameStateDump(parts_->scene).dump(2);
}

}  // namespace app
