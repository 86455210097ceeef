// What a save of the game's progress costs: the store is cleared and about twenty keys are
// written, then committed (WAL, synchronous FULL), as the save data does; and opening a store
// of that size at start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceFile.h"

namespace {

constexpr int KEYS = 20;

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() /
           ("flickboard-bench-" + std::to_string(getpid()) + ".sqlite");
}

void WriteProgress(engine::IPreferenceStore& store, int round) {
    store.DeleteAll();
    for (int i = 0; i < KEYS - 1; ++i)
        store.SetInt("key" + std::to_string(i), round + i);
    store.SetString("progress", std::string(64, static_cast<char>('a' + round % 26)));
}

void Remove(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
}

void BM_SaveProgress(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto file = BenchFile();
    Remove(file);
    auto store = engine::OpenPreferenceFile(file);
    int round = 0;
    for (auto _ : state) {
        WriteProgress(*store, ++round);
        if (!store->Save())
            state.SkipWithError("save failed");
    }
    store.reset();
    Remove(file);
}

void BM_OpenStore(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto file = BenchFile();
    Remove(file);
    {
        auto store = engine::OpenPreferenceFile(file);
        WriteProgress(*store, 1);
        store->Save();
    }
    for (auto _ : state) {
        auto store = engine::OpenPreferenceFile(file);
        benchmark::DoNotOptimize(store->GetInt("key0"));
    }
    Remove(file);
}

}  // namespace

BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);
