#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs every routine of a scene, in the order they were started.
class RoutineScheduler {
  public:
    enum class Phase { AfterUpdate, EndOfFrame };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; it stays with the scheduler if it waits.
    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    // Resumes the routines whose wait is over at this point of the frame.
    void Resume(Phase phase);
    std::size_t RunningCount() const;
    void Clear();

  private:
    struct Entry {
        std::shared_ptr<RoutineTask> task;
        Handle<Component> owner;
        const Component* ownerKey;
    };

    bool IsDue(const RoutineTask& task, Phase phase) const;
    void Step(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();

    std::vector<Entry> entries_;
    int walking_ = 0;
    bool compactDue_ = false;  // a routine finished since the last compaction
};

}  // namespace engine
