#include "app/Runner.h"

#include <fstream>

#include "app/InputSession.h"

#include "engine/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PlatformSystem.h"

namespace app {

namespace {

engine::Json StateDump(const engine::Scene& scene) {
    engine::Json log = engine::Json::array();
    for (const auto& line : engine::Log::Lines()) {
        log.push_back({{"level", engine::LogLevelName(line.level)}, {"text", line.text}});
    }
    return {{"frame", engine::Time::frameCount}, {"objects", scene.ObjectCount()}, {"log", log}};
}

}  // namespace

int Run(const Options& options) {
    if (!options.dataDir.empty())
        engine::TemplateLibrary::SetDefaultDataDir(options.dataDir);
    engine::RegisterEngineComponents();
    engine::Random::InitState(options.seed);
    engine::Audio::Start(options.headless);
    // The device closes when the run ends, while SDL is still up.
    struct AudioSession {
        ~AudioSession() { engine::Audio::Shutdown(); }
    } audioSession;
    engine::StartPlatformServices({options.headless, options.prefsPath});

    engine::Scene scene;
    scene.AddSystem<engine::PlatformSystem>();
    auto input = InputSession::Start(options, scene);
    if (!input)
        return 1;
    scene.SetSceneLoader(
        [](engine::Scene& s, const std::string& name) { return engine::LoadSceneFile(s, name); });
    if (!options.scene.empty() && !engine::LoadSceneFile(scene, options.scene)) {
        engine::Log::Error("cannot start: scene " + options.scene + " did not load");
        return 1;
    }
    if (!options.headless) {
        engine::Log::Info("no window yet: running headless");
    }
    int frames = options.frames.value_or(input->frames().value_or(1));
    for (int i = 0; i < frames && !input->quitRequested(); ++i)
        scene.Frame(input->NextDt(options.dt));
    if (!input->Finish())
        return 1;

    if (!options.statePath.empty()) {
        std::ofstream out(options.statePath);
        out << StateDump(scene).dump(2) << '\n';
        if (!out) {
            engine::Log::Error("cannot write the state dump to " + options.statePath);
            return 1;
        }
    }
    return 0;
}

}  // namespace app
