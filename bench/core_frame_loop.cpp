// The bare frame loop: a few thousand objects with a per-frame and a fixed-step behaviour,
// reported as the cost per object per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

struct Ticker : engine::Component {
    float accumulated = 0;
    void Update() override { accumulated += 1.0f; }
    void FixedUpdate() override { accumulated += 0.5f; }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& parent = scene.CreateGameObject("parent");
        scene.CreateGameObject("child", &parent.transform()).AddComponent<Ticker>();
        parent.AddComponent<Ticker>();
    }
    for (auto _ : state)
        scene.Frame(1.0f / 60.0f);
    // Each object is one parent with one child, so 2 objects and 2 behaviours per count.
    state.counters["ns_per_object_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
