// The queues that hand ad events to the main thread. Every case of tests_ads also runs under
// ThreadSanitizer in CI, where a race between producing threads and the main thread fails it.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/ads/ActionQueue.h"

namespace {

TEST(AdActionQueue, RunsTheOldestEntryOnlyOncePerUpdateWithItsArguments) {
    ActionQueue<int, std::string> queue;
    std::vector<std::string> ran;
    auto record = [&](int n, std::string s) { ran.push_back(std::to_string(n) + s); };
    queue.AddEntry(record, 1, "a");
    queue.AddEntry(record, 2, "b");

    queue.UpdateQueue();
    EXPECT_EQ(ran, std::vector<std::string>{"1a"});
    queue.UpdateQueue();
    queue.UpdateQueue();  // empty: nothing
    EXPECT_EQ(ran, (std::vector<std::string>{"1a", "2b"}));
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(AdActionQueue, AnUnsetActionIsDroppedAndAnActionMayQueueTheNext) {
    ActionQueue<> queue;
    int ran = 0;
    queue.AddEntry(nullptr);
    queue.AddEntry([&] {
        ++ran;
        queue.AddEntry([&] { ran += 10; });  // no deadlock; it waits for the next update
    });
    queue.UpdateQueue();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(queue.Count(), 1u);
    queue.UpdateQueue();
    EXPECT_EQ(ran, 1);
    queue.UpdateQueue();
    EXPECT_EQ(ran, 11);
}

TEST(AdActionQueueHandOver, EntriesFromOtherThreadsRunOnceEachInTheirOrderOnTheMainThread) {
    constexpr int PRODUCERS = 4;
    constexpr int EACH = 500;
    ActionQueue<int, int> queue;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(PRODUCERS);  // touched on the main thread only
    bool offMain = false;
    std::vector<std::thread> producers;
    std::atomic<int> done{0};
    for (int p = 0; p < PRODUCERS; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < EACH; ++i) {
                queue.AddEntry(
                    [&](int who, int n) {
                        offMain = offMain || std::this_thread::get_id() != mainThread;
                        seen[who].push_back(n);
                    },
                    p, i);
            }
            ++done;
        });
    }
    int runs = 0;
    while (done < PRODUCERS || queue.Count() > 0) {
        queue.UpdateQueue();
        ++runs;
    }
    for (auto& t : producers)
        t.join();

    EXPECT_FALSE(offMain);
    for (int p = 0; p < PRODUCERS; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<std::size_t>(EACH)) << "producer " << p;
        for (int i = 0; i < EACH; ++i)
            ASSERT_EQ(seen[p][i], i);
    }
    EXPECT_GE(runs, PRODUCERS * EACH);
}

}  // namespace
