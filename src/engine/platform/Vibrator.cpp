/*
 * Owns the one vibrator in use; a recorder fills the place before the first Set and after a null
 * one, so Current() always has an object.
 */
#include "engine/platform/Vibrator.h"

#include "engine/platform/RecordingVibrator.h"

namespace engine {

namespace {

std::unique_ptr<IVibrator>& Slot() {
    static std::unique_ptr<IVibrator> vibrator = std::make_unique<RecordingVibrator>();
    return vibrator;
}

}  // namespace

IVibrator& Vibrator::Current() {
    return *Slot();
}

void Vibrator::Set(std::unique_ptr<IVibrator> vibrator) {
    Slot() = vibrator ? std::move(vibrator) : std::make_unique<RecordingVibrator>();
}

}  // namespace engine
