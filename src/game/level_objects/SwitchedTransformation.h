#pragma once

#include <any>

#include "engine/core/Component.h"
#include "game/shared/ITransformation.h"

namespace interaction {

// The timetable that blowers and polars share (Parts 4.4, 4.5): each entry waits `time`
// seconds, then switches `triggered` to the entry's `on`; a start delay is spent once; after
// the last entry it halts (loop false) or starts over. Without a timetable, keys switch it on
// and buttons flip it. Its snapshot carries `triggered` and the timetable's position only.
class SwitchedTransformation : public engine::Component,
                               public transformation::TransformationOf<std::any> {
  public:
    float startDelay = 0;
    bool triggered = true;
    bool loop = true;
    bool requireKey = false;
    bool locked = false;
    int currentSequence = 0;
    float currentTime = 0;
    bool startingTrigger = true;

    bool IsEnabled() override { return enabled(); }
    bool IsWork() override { return !locked && SequenceCount() > 0; }
    void Work() override;
    void Toggle() override;
    void Lock() override;
    void Unlock() override;

  protected:
    // Locks by `requireKey`, keeps the authored switch, applies it, and registers the
    // transformation's record with the checkpoint registry (joining the level's list).
    void StartSwitch();
    // Shows the switch: the blower's Setup(), the polar's Trigger().
    virtual void Apply() = 0;
    virtual int SequenceCount() const = 0;
    virtual bool SequenceOn(int index) const = 0;
    virtual float SequenceTime(int index) const = 0;

    transformation::TransformationData<std::any> Snapshot() override;
    void Restore(const transformation::TransformationData<std::any>& data) override;
};

}  // namespace interaction
