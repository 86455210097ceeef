// A process that saves preferences is killed at random moments, again and again; the store must
// always open to one complete saved state, never older than the last save the child finished.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"

namespace {

constexpr const char* CHILD_STORE = "FLICKBOARD_PREFS_CHILD_STORE";
constexpr int REPORT_FD = 3;
constexpr int KEYS = 24;

// Generation g is these keys and nothing else; odd generations have one key more, so a mix of
// two saves or a half-applied delete-all shows up.
void WriteGeneration(engine::IPreferenceStore& store, std::int32_t g) {
    store.DeleteAll();
    store.SetInt("generation", g);
    for (int i = 0; i < KEYS; ++i)
        store.SetInt("k" + std::to_string(i), g * 31 + i);
    store.SetString("bytes", std::string("g\0", 2) + std::to_string(g) + std::string(g % 300, '#'));
    if (g % 2)
        store.SetInt("odd", g);
}

void ExpectGeneration(const engine::IPreferenceStore& store, std::int32_t g) {
    for (int i = 0; i < KEYS; ++i) {
        ASSERT_EQ(store.GetInt("k" + std::to_string(i)), g * 31 + i) << "key " << i;
    }
    ASSERT_EQ(store.GetString("bytes"),
              std::string("g\0", 2) + std::to_string(g) + std::string(g % 300, '#'));
    ASSERT_EQ(store.HasKey("odd"), g % 2 == 1);
}

// Runs only as the child of the kill test: saves generation after generation and reports each
// one finished through REPORT_FD.
TEST(PreferenceKillChild, SavesUntilKilled) {
    const char* file = std::getenv(CHILD_STORE);
    if (!file)
        GTEST_SKIP() << "runs only as the kill test's child process";
    auto store = engine::SqlitePreferenceStore::Open(file);
    for (std::int32_t g = store->GetInt("generation") + 1;; ++g) {
        WriteGeneration(*store, g);
        ASSERT_TRUE(store->Save());
        ASSERT_EQ(write(REPORT_FD, &g, sizeof g), static_cast<ssize_t>(sizeof g));
    }
}

pid_t StartChild(const std::string& store, int reportFd) {
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    dup2(reportFd, REPORT_FD);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    setenv(CHILD_STORE, store.c_str(), 1);
    execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=PreferenceKillChild.*", nullptr);
    _exit(127);
}

// The last generation the child reported, or `last` when it reported nothing new.
std::int32_t LastReported(int fd, std::int32_t last) {
    std::int32_t g;
    while (read(fd, &g, sizeof g) == static_cast<ssize_t>(sizeof g))
        last = g;
    return last;
}

TEST(PreferenceKill, StoreAlwaysOpensToACompleteSavedState) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    TempFolder folder;
    const std::string file = (folder / "prefs.sqlite").string();
    engine::RandomSource random(20261222);
    std::int32_t confirmed = 0;
    constexpr int ROUNDS = 60;
    for (int round = 0; round < ROUNDS; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = StartChild(file, fds[1]);
        ASSERT_GT(child, 0);
        close(fds[1]);
        // Wait for the first save of this round, so the kill lands among saves, not start-up.
        std::int32_t first;
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "round " << round << ": the child saved nothing";
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 4000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself";
        confirmed = LastReported(fds[0], first);
        close(fds[0]);

        auto store = engine::SqlitePreferenceStore::Open(file);
        const std::int32_t g = store->GetInt("generation");
        // Only the save in flight at the kill may or may not have landed.
        ASSERT_GE(g, confirmed) << "round " << round;
        ASSERT_LE(g, confirmed + 1) << "round " << round;
        ExpectGeneration(*store, g);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front().text;
    EXPECT_GT(confirmed, ROUNDS);
    engine::Log::SetEcho(true);
}

}  // namespace
