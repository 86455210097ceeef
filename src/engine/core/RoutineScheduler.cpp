/*
 * Starts coroutines, resumes them at two points of the frame and destroys them when they end.
 * Start and Resume both go through Step, which runs a task to its next wait and hands ended or
 * stopped ones to Finish. Finish frees the coroutine but leaves its entry in place; Compact drops
 * such entries once no Resume is walking the list. Each Resume counts as a new pass, which IsDue
 * compares with the pass a wait began in.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
extern long currentPass;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Take();
    if (!handle)
        return;
    auto task = std::make_shared<RoutineTask>();
    task->root = handle;
    task->leaf = handle;
    handle.promise().task = task;
    entries_.push_back({task, Handle<Component>(owner), &owner});
    // Run at once up to the first wait; `task` keeps it alive whatever becomes of the entries.
    Step(*task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.ownerKey == &owner && !entry.task->done) {
            entry.task->stopped = true;
            // A coroutine cannot be destroyed while it is executing; a running one is only marked,
            // and Step finishes it when control returns.
            if (!entry.task->running)
                Finish(*entry.task);
        }
    }
    Compact();
}

void RoutineScheduler::Resume(Phase phase) {
    ++detail::currentPass;
    ++walking_;
    // Routines started during this walk wait for a later pass: walk what was there before.
    std::size_t count = entries_.size();
    // The size is checked again because a resumed routine may empty the list in mid-walk.
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.task->done || entry.task->stopped)
            continue;
        // A routine whose owner is gone is ended in either phase, without waiting to be due.
        const bool orphaned = !entry.owner;
        if (!orphaned && !IsDue(*entry.task, phase))
            continue;
        // What runs now may start routines (moving the entries) or clear them: hold the task.
        const std::shared_ptr<RoutineTask> task = entry.task;
        if (orphaned) {
            task->stopped = true;
            Finish(*task);
        } else {
            Step(*task);
        }
    }
    --walking_;
    Compact();
}

bool RoutineScheduler::IsDue(const RoutineTask& task, Phase phase) const {
    // A wait never ends in the pass it began in: an EndOfFrame wait begun in end-of-frame pass 8
    // ends in pass 10, as pass 9 is the next frame's AfterUpdate.
    if (task.suspendedPass >= detail::currentPass)
        return false;
    switch (task.wait) {
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::NextFrame:
            // A wait begun in frame 10 cannot end before frame 11, even if it began in Update,
            // ahead of that frame's AfterUpdate pass.
            return phase == Phase::AfterUpdate && Time::frameCount > task.suspendedFrame;
        case WaitKind::GameSeconds:
            return phase == Phase::AfterUpdate && Time::frameCount > task.suspendedFrame &&
                   Time::time >= task.until;
        case WaitKind::RealSeconds:
            return phase == Phase::AfterUpdate && Time::frameCount > task.suspendedFrame &&
                   Time::unscaledTime >= task.until;
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Step(RoutineTask& task) {
    task.wait = WaitKind::None;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.done || task.stopped)
        Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.root) {
        // Destroying the root frame destroys the routines it awaits, held in its frame.
        task.root.destroy();
        task.root = {};
        task.leaf = {};
    }
    task.done = true;
    compactDue_ = true;
}

void RoutineScheduler::Compact() {
    if (walking_ > 0 || !compactDue_)
        return;
    compactDue_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.task->done && !e.task->running; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return !e.task->done; }));
}

void RoutineScheduler::Clear() {
    for (Entry& entry : entries_) {
        if (!entry.task->running)
            Finish(*entry.task);
    }
    entries_.clear();
}

}  // namespace engine
