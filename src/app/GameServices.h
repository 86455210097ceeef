#pragma once

#include "app/CommandLine.h"

namespace engine {
class Scene;
}

namespace app {

// What a run of the game needs before its scene: the component types, a fresh game state and
// random stream (the seed of the options), the development switch, the audio device and the
// platform services; the audio device closes when it goes, while SDL is still up. The window
// run, the headless run and each of the solver's simulations start the same way.
class GameServices {
  public:
    explicit GameServices(const Options& options);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
};

// The ad services for a run; their threads end when it goes, after the scene, whose display
// they may still be showing through.
class AdSession {
  public:
    AdSession(const Options& options, bool headless);
    ~AdSession();
    AdSession(const AdSession&) = delete;
    AdSession& operator=(const AdSession&) = delete;
};

// The scene's platform and physics systems, which come before input and the interface, and the
// notice of progress that is not being saved.
void AddCoreSystems(engine::Scene& scene);

// The designer's aids that the options ask for (--level, --dev), on one object added after the
// scene's own: the level launch and the level file's hot reload.
void AddDevelopmentAids(const Options& options, engine::Scene& scene);

}  // namespace app
