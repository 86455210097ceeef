/*
 * Turns an outcome's name into its enum value by exact, case-sensitive comparison; any other text,
 * empty included, gives nullopt.
 */
#include "engine/platform/ads/AdSimulation.h"

namespace engine {

std::optional<AdOutcome> ParseAdOutcome(std::string_view name) {
    if (name == "watched")
        return AdOutcome::Watched;
    if (name == "closed-early")
        return AdOutcome::ClosedEarly;
    if (name == "no-fill")
        return AdOutcome::NoFill;
    if (name == "load-error")
        return AdOutcome::LoadError;
    return std::nullopt;
}

}  // namespace engine
