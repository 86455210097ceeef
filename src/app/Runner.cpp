#include "app/Runner.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "app/GameServices.h"
#include "app/InputSession.h"
#include "app/Presentation.h"
#include "app/ReplayCheck.h"
#include "game/diagnostics/GameStateDump.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"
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

int Run(const Options& requested) {
    std::optional<ReplayCheck> replay = ReplayCheck::Open(requested);
    Options options = requested;
    if (replay)
        options.seed = replay->seed();  // a replay repeats the recorded random stream
    GameServices services(options);
    // A store that cannot be used (not ours, locked, unwritable) is left as it is: playing on
    // would lose whatever the player does, so the game does not start.
    if (!engine::Preferences::Usable())
        return 1;

    Presentation presentation;  // outlives the scene, whose renderer draws with it
    if (!presentation.Open(options))
        return 1;
    // Without a window there are no window events to read: the run is headless.
    Options run = options;
    run.headless = !presentation.windowed();
    AdSession ads(options, run.headless);
    engine::Scene scene;
    AddCoreSystems(scene);
    auto input = InputSession::Start(run, scene);
    if (!input)
        return 1;
    if (presentation.windowed()) {
        engine::AdServices::SetPresenter(&scene.AddSystem<engine::AdDisplay>(
            scene, engine::AdServices::Mobile(), engine::AdServices::Placement()));
    }
    presentation.Attach(scene);  // after the interface, so it draws this frame's layout
    scene.SetSceneLoader(
        [](engine::Scene& s, const std::string& name) { return engine::LoadSceneFile(s, name); });
    const std::string sceneName = SceneToLoad(options);
    if (!sceneName.empty() && !engine::LoadSceneFile(scene, sceneName)) {
        engine::Log::Error("cannot start: scene " + sceneName + " did not load");
        return 1;
    }
    AddDevelopmentAids(options, scene);
    // A window runs in real time until it is closed; headless runs one frame unless told.
    std::optional<int> frames = options.frames ? options.frames : input->frames();
    if (!frames && !presentation.windowed())
        frames = 1;
    FirstLevel firstLevel;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    int frame = 0;
    // Offscreen, no one sees a frame but the last, which the screenshot writes.
    presentation.DrawOnlyWhen(
        [&] { return (frames && frame + 1 >= *frames) || input->quitRequested(); });
    for (; (!frames || frame < *frames) && !input->quitRequested(); ++frame) {
        Clock::time_point now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        scene.Frame(input->NextDt(presentation.windowed() ? real : options.dt));
        firstLevel.Observe();
        if (replay && !replay->LevelMatches(firstLevel))
            return 1;
    }
    if (!input->Finish())
        return 1;
    if (!options.recordPath.empty() &&
        !engine::InputRecording::AddHeader(options.recordPath,
                                           RecordingHeader(options, firstLevel))) {
        engine::Log::Error("cannot write the recording's header to " + options.recordPath);
        return 1;
    }
    if (!options.screenshotPath.empty() && !presentation.WriteScreenshot(options.screenshotPath))
        return 1;

    if (!options.statePath.empty()) {
        std::ofstream out(options.statePath);
        out << game::GameStateDump(scene).dump(2) << '\n';
        if (!out) {
            engine::Log::Error("cannot write the state dump to " + options.statePath);
            return 1;
        }
    }
    return 0;
}

}  // namespace app
