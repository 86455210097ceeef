/*
 * Keeps one replaceable clock, created on first use; passing null restores the system clock, and
 * Set invalidates references from Current.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/detail/SystemClock.h"

namespace engine {

namespace {

std::unique_ptr<IClock>& Slot() {
    static std::unique_ptr<IClock> clock = std::make_unique<SystemClock>();
    return clock;
}

}  // namespace

IClock& Clock::Current() {
    return *Slot();
}

void Clock::Set(std::unique_ptr<IClock> clock) {
    Slot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace engine
