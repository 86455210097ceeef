#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How the local ad services behave: what becomes of the next advertisement, and how long each
// step takes (seconds; zero in tests and headless runs).
enum class AdOutcome {
    Watched,      // loads, and is watched to the end
    ClosedEarly,  // loads, and is closed before the end
    NoFill,       // no advertisement to give
    LoadError,    // the request fails
};

std::optional<AdOutcome> ParseAdOutcome(std::string_view name);  // "watched", "closed-early" ...

struct AdTimings {
    double initialise = 0.4;
    double load = 1.2;
    double open = 0.25;  // from show to the advertisement on screen
    double video = 5.0;  // length of an advertisement
    double closedEarlyAfter = 1.5;

    static AdTimings Zero() { return {0, 0, 0, 0, 0}; }
};

struct AdSimulation {
    AdOutcome outcome = AdOutcome::Watched;
    AdTimings timings;
};

}  // namespace engine
