/*
 * Drives a switch from a timetable, or directly from keys and buttons when there is none.
 * StartSwitch sets the first state and registers it; Work then advances the clock by fixed steps,
 * and Apply shows each change. With a timetable, Toggle and Unlock only pause or release the
 * clock, while Lock rewinds it.
 */
#include "game/level_objects/SwitchedTransformation.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/shared/TransformationState.h"

namespace interaction {

void SwitchedTransformation::StartSwitch() {
    locked = requireKey;
    // Lock returns to this value, so it is kept before Work can change the switch.
    startingTrigger = triggered;
    Apply();
    controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    controller::GameStateManager::StatRegister(
        std::make_shared<transformation::TransformationState<std::any>>(
            *this, loader ? &loader->transformations : nullptr));
}

void SwitchedTransformation::Work() {
    const int count = SequenceCount();
    if (count == 0)
        return;
    currentTime += engine::Time::fixedDeltaTime;
    if (startDelay > 0) {
        if (currentTime < startDelay)
            return;
        currentTime -= startDelay;
        startDelay = 0;  // spent for good, even after Lock()
    }
    // Brings an index outside the table back into range, negative ones too: with three entries, -1
    // becomes 2.
    if (currentSequence < 0 || currentSequence >= count)
        currentSequence = ((currentSequence % count) + count) % count;
    const float time = SequenceTime(currentSequence);
    if (currentTime < time)
        return;
    triggered = SequenceOn(currentSequence);
    Apply();
    // The surplus carries over so that the timetable does not drift: 1.02 seconds against an entry
    // of 1 leaves 0.02 for the next.
    currentTime -= time;
    ++currentSequence;
    // A timetable that does not loop locks after its last entry, and the index wraps to 0, so a
    // later Unlock plays it from the start.
    locked = currentSequence >= count ? !loop : false;
    currentSequence %= count;
}

void SwitchedTransformation::Toggle() {
    if (SequenceCount() == 0) {
        triggered = !triggered;
        Apply();
    } else {
        locked = !locked;
    }
}

void SwitchedTransformation::Lock() {
    if (SequenceCount() > 0) {
        currentSequence = 0;
        currentTime = 0;
        // Without requireKey the rewound timetable starts running again at once.
        locked = requireKey;
        triggered = startingTrigger;
    } else {
        triggered = false;
    }
    Apply();
}

void SwitchedTransformation::Unlock() {
    if (SequenceCount() == 0) {
        triggered = true;
        Apply();
    } else {
        locked = false;
    }
}

transformation::TransformationData<std::any> SwitchedTransformation::Snapshot() {
    return transformation::TransformationData<std::any>(triggered, currentTime, currentSequence);
}

void SwitchedTransformation::Restore(const transformation::TransformationData<std::any>& data) {
    triggered = data.stat;
    currentTime = data.currentTime;
    currentSequence = data.currentSequence;
    Apply();
}

}  // namespace interaction
