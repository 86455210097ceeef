#include "app/Runner.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "app/InputSession.h"
#include "app/Presentation.h"
#include "game/diagnostics/GameStateDump.h"

#include "engine/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/ads/AdDisplay.h"
#include "engine/platform/ads/AdServices.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"

namespace app {

int Run(const Options& options) {
    if (!options.dataDir.empty())
        engine::TemplateLibrary::SetDefaultDataDir(options.dataDir);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    game::ResetGameState();
    engine::Random::InitState(options.seed);
    engine::Audio::Start(options.headless);
    // The device closes when the run ends, while SDL is still up.
    struct AudioSession {
        ~AudioSession() { engine::Audio::Shutdown(); }
    } audioSession;
    engine::StartPlatformServices({options.headless, options.prefsPath});

    Presentation presentation;  // outlives the scene, whose renderer draws with it
    if (!presentation.Open(options))
        return 1;
    // Without a window there are no window events to read: the run is headless.
    Options run = options;
    run.headless = !presentation.windowed();
    // Ad threads end after the scene, whose display they may still be showing through.
    engine::AdServices::Start(run.headless, *engine::ParseAdOutcome(options.adsOutcome));
    struct AdSession {
        ~AdSession() { engine::AdServices::Shutdown(); }
    } adSession;
    engine::Scene scene;
    scene.AddSystem<engine::PlatformSystem>();
    scene.AddSystem<engine::PhysicsWorld>();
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
    if (!options.scene.empty() && !engine::LoadSceneFile(scene, options.scene)) {
        engine::Log::Error("cannot start: scene " + options.scene + " did not load");
        return 1;
    }
    // A window runs in real time until it is closed; headless runs one frame unless told.
    std::optional<int> frames = options.frames ? options.frames : input->frames();
    if (!frames && !presentation.windowed())
        frames = 1;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    for (int i = 0; (!frames || i < *frames) && !input->quitRequested(); ++i) {
        Clock::time_point now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        scene.Frame(input->NextDt(presentation.windowed() ? real : options.dt));
    }
    if (!input->Finish())
        return 1;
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
