/*
 * Starts and stops what a run shares, as the command line's options ask, and fills its scene. The
 * state sits behind static calls, so the two classes hold no data of their own: constructing one
 * starts its part and destroying it shuts that part down, which makes their lifetimes the order of
 * events. The two free functions then add the core systems and, when asked for, the development
 * aids.
 */
#include "app/GameServices.h"

#include "engine/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/ads/AdServices.h"
#include "engine/platform/ads/AdSimulation.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/diagnostics/AppDebug.h"
#include "game/diagnostics/LevelHotReload.h"
#include "game/diagnostics/LevelLaunch.h"
#include "game/screens/SaveNotice.h"

namespace app {

GameServices::GameServices(const Options& options) {
    // An empty option leaves the library's own default directory in place.
    if (!options.dataDir.empty())
        engine::TemplateLibrary::SetDefaultDataDir(options.dataDir);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    game::ResetGameState();
    AppDebug::state.development = options.dev;
    engine::Random::InitState(options.seed);
    engine::Audio::Start(options.headless);
    engine::StartPlatformServices({options.headless, options.prefsPath});
}

GameServices::~GameServices() {
    engine::Audio::Shutdown();
}

// GameSession derives `headless` from whether a window opened, so it comes apart from the options.
// The outcome's name must be one that ParseAdOutcome knows, as its result is dereferenced.
AdSession::AdSession(const Options& options, bool headless) {
    engine::AdServices::Start(headless, *engine::ParseAdOutcome(options.adsOutcome));
}

AdSession::~AdSession() {
    engine::AdServices::Shutdown();
}

void AddCoreSystems(engine::Scene& scene) {
    scene.AddSystem<engine::PlatformSystem>();
    scene.AddSystem<engine::PhysicsWorld>();
    scene.AddSystem<gui::SaveNotice>();
}

void AddDevelopmentAids(const Options& options, engine::Scene& scene) {
    if (!options.level && !options.dev)
        return;
    engine::GameObject& aids = scene.CreateGameObject("Development");
    if (options.level) {
        auto& launch = aids.AddComponent<controller::LevelLaunch>();
        launch.chapter = options.level->chapter;
        // Level names count from 1, the index from 0: Beta/2 gives 1.
        launch.levelIndex = options.level->number - 1;
    }
    aids.AddComponent<controller::LevelHotReload>();
    AppDebug::Log("development run: F1 shows or hides this log, F2 clears it");
}

}  // namespace app
