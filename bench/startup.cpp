// The game's start as a player meets it: from the process starting to the main menu's first
// frame (`flickboard --headless --frames 1`, the process timed to its end), against an empty
// `main` linked with the C++ runtime alone, each started as a process in turn so that both share
// the machine's state. The counter "vsEmptyMain" is the game's time over the empty one's
// (aim: at most 2).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Seconds from spawning `argv` to its end, its output thrown away; a negative time when it
// could not be started or failed.
double TimeProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void StartUp(benchmark::State& state) {
    double game = 0;
    double empty = 0;
    for (auto _ : state) {
        double e = TimeProcess({FLICKBOARD_EMPTY_MAIN});
        double g = TimeProcess({FLICKBOARD_BINARY, "--headless", "--frames", "1"});
        if (e < 0 || g < 0) {
            state.SkipWithError("the game or the empty main did not run");
            return;
        }
        empty += e;
        game += g;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["vsEmptyMain"] = game / empty;
    state.counters["game_ms"] = game * 1e3 / n;
    state.counters["empty_ms"] = empty * 1e3 / n;
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
