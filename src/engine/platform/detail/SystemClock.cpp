#include "engine/platform/detail/SystemClock.h"

#include <chrono>

namespace engine {

DateTime SystemClock::UtcNow() const {
    // The system clock counts Unix time, which is UTC without leap seconds.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
    auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromTicks(DateTime::UNIX_EPOCH_TICKS + sinceEpoch.count());
}

}  // namespace engine
