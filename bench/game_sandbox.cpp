// The sandbox simulated headless with no drawing while a piece is moving, reported as
// simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/game_flow/GameCarromManager.h"

namespace {

void BM_SandboxWhileMoving(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    constexpr float DT = 1.0f / 60.0f;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::ResetGameState();
        auto scene = std::make_unique<engine::Scene>();
        scene->AddSystem<engine::PhysicsWorld>();
        engine::LoadSceneFile(*scene, "scenes/sandbox");
        scene->Frame(DT);
        auto* carrom = controller::GameCarromManager::carrom.get();
        carrom->GetComponent<engine::Rigidbody>()->SetVelocity(
            {14, 0, 40});  // a hard shot off the walls
        state.ResumeTiming();
        for (int frame = 0; frame < 180; ++frame)
            scene->Frame(DT);  // three seconds of play
        simulated += 180 * DT;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s_per_wall_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SandboxWhileMoving)->Unit(benchmark::kMillisecond)->UseRealTime();
