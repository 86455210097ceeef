// An ad service's thread in a copy of the process made by fork (as the solver's candidates are
// played), where the worker thread is not: the due tasks still run, in order, when it settles.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/platform/ads/AdServiceThread.h"

namespace {

TEST(AdServiceThread, AForkedCopyRunsItsDueTasksInOrderWhenItSettles) {
    engine::AdServiceThread thread;
    int ran = 0;
    thread.Post(0, [&] { ++ran; });
    thread.Settle();
    ASSERT_EQ(ran, 1);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(10);  // a settle that waits for the missing worker fails rather than hangs
        std::vector<int> order;
        thread.Post(0, [&] {
            order.push_back(1);
            thread.Post(0, [&] { order.push_back(3); });
        });
        thread.Post(0, [&] { order.push_back(2); });
        thread.Post(3600, [&] { order.push_back(9); });  // not due
        thread.Settle();
        _exit(order == std::vector<int>{1, 2, 3} ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The original's worker is untouched by the copy.
    thread.Post(0, [&] { ++ran; });
    thread.Settle();
    EXPECT_EQ(ran, 2);
}

}  // namespace
