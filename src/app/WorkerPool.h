#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace app {

// Runs independent tasks each in a child process of its own, forked from this one, at most
// `jobs` at a time. The game keeps its run state in static records, so a fresh process per task
// is what makes every task start from the same state: a task's result depends on the task
// alone, never on which worker ran it or what ran before. Results come back through a pipe, in
// task order; a task whose process dies gives nothing.
class WorkerPool {
  public:
    explicit WorkerPool(int jobs) : jobs_(jobs < 1 ? 1 : jobs) {}

    template <class R>
    std::vector<std::optional<R>> Run(int count, const std::function<R(int)>& task) {
        static_assert(std::is_trivially_copyable_v<R>, "results cross a pipe as bytes");
        static_assert(sizeof(R) <= 4096, "a result must fit in a pipe's buffer");
        std::vector<std::optional<R>> results(static_cast<std::size_t>(count));
        RunRaw(
            count, sizeof(R),
            [&task](int i, void* out) {
                R r = task(i);
                std::memcpy(out, &r, sizeof(R));
            },
            [&results](int i, const void* in) {
                R r;
                std::memcpy(&r, in, sizeof(R));
                results[static_cast<std::size_t>(i)] = r;
            });
        return results;
    }

    int jobs() const { return jobs_; }

  private:
    void RunRaw(int count, std::size_t size, const std::function<void(int, void*)>& work,
                const std::function<void(int, const void*)>& collect);
    int jobs_;
};

}  // namespace app
