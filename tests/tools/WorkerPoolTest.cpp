// The solver's workers: each task in a process of its own, results in task order whatever the
// number of workers, and a task whose process dies gives nothing instead of a wrong result.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "app/WorkerPool.h"

namespace {

struct Result {
    int task;
    int pid;
    int counter;  // what a static held after the task ran: each process starts afresh
};

int counter = 0;

std::vector<std::optional<Result>> RunTasks(int jobs) {
    std::function<Result(int)> task = [](int i) {
        if (i == 3)
            std::abort();
        counter += i;
        return Result{i, static_cast<int>(::getpid()), counter};
    };
    return app::WorkerPool(jobs).Run<Result>(8, task);
}

TEST(WorkerPool, ResultsComeInTaskOrderAndEachTaskStartsAfresh) {
    for (int jobs : {1, 3, 8}) {
        SCOPED_TRACE(jobs);
        auto results = RunTasks(jobs);
        ASSERT_EQ(results.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            if (i == 3) {
                EXPECT_FALSE(results[3]);  // died
                continue;
            }
            ASSERT_TRUE(results[static_cast<std::size_t>(i)]);
            EXPECT_EQ(results[static_cast<std::size_t>(i)]->task, i);
            EXPECT_EQ(results[static_cast<std::size_t>(i)]->counter, i);
            EXPECT_NE(results[static_cast<std::size_t>(i)]->pid, ::getpid());
        }
    }
    EXPECT_EQ(counter, 0);  // nothing ran here
}

}  // namespace
