// The cost of stepping the platforms of a level: 500 transformations (moving, spinning, fading
// and growing platforms with their colliders, around the platforms development scene) walked
// once by the game loader, next to one physics step of that same level. The walk should stay
// well under a fifth of the physics step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"

namespace {

constexpr int COUNT = 500;
constexpr float DT = 1.0f / 60.0f;

// The platforms scene with a field of extra platforms, each kind in turn, laid on a grid.
struct Level {
    std::unique_ptr<engine::Scene> scene;
    engine::PhysicsWorld* world = nullptr;
    controller::GameLoader* loader = nullptr;

    Level() {
        engine::Log::SetEcho(false);
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        game::ResetGameState();
        scene = std::make_unique<engine::Scene>();
        world = &scene->AddSystem<engine::PhysicsWorld>();
        engine::LoadSceneFile(*scene, "scenes/platforms");
        const char* kinds[] = {"platforms/moving", "platforms/spinning", "platforms/fading",
                               "platforms/growing"};
        std::string field = R"({"name": "Field", "children": [)";
        for (int i = 4; i < COUNT; ++i) {  // the scene brings four
            float x = static_cast<float>(i % 25) * 3.0f - 36.0f;
            float z = static_cast<float>(i / 25) * 3.0f + 30.0f;
            field += (i > 4 ? "," : "") + std::string(R"({"prefab": ")") + kinds[i % 4] +
                     R"(", "position": [)" + std::to_string(x) + ", 0.5, " + std::to_string(z) +
                     "]}";
        }
        field += "]}";
        std::vector<engine::DataError> errors;
        auto tmpl = engine::Template::Parse("field", "field.json", field, errors);
        engine::TemplateBuilder(*scene, engine::TemplateLibrary::Default()).Build(*tmpl);
        for (int frame = 0; frame < 30; ++frame)
            scene->Frame(DT);  // started, registered, running
        loader = controller::GameManager::gameLoader.get();
    }
};

void BM_StepTransformations(benchmark::State& state) {
    Level level;
    if (!level.loader || level.loader->transformations.size() != COUNT) {
        state.SkipWithError("the level did not register its platforms");
        return;
    }
    for (auto _ : state)
        level.loader->FixedUpdate();  // Work() on every running transformation, in order
    state.counters["transformations"] = static_cast<double>(level.loader->transformations.size());
}

void BM_PhysicsStepOfTheSameLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        // The platforms move between steps, as in play, so the world syncs them every step.
        state.PauseTiming();
        level.loader->FixedUpdate();
        state.ResumeTiming();
        level.world->FixedStep(*level.scene, engine::Time::fixedDeltaTime);
    }
}

}  // namespace

BENCHMARK(BM_StepTransformations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepOfTheSameLevel)->Unit(benchmark::kMicrosecond);
