/*
 * Keeps one pair of services in a function-local static, built and torn down together. Start
 * replaces the pair, and the accessors build a headless one when there is none. A new pair has no
 * presenter, so SetPresenter must come after Start. References from Mobile and Placement end with
 * the pair and must be fetched again after Start or Shutdown.
 */
#include "engine/platform/ads/AdServices.h"

#include <memory>

namespace engine {

namespace {

struct Services {
    std::unique_ptr<MobileAdNetwork> mobile;
    std::unique_ptr<PlacementAdService> placement;
    bool settleEachFrame = true;
};

Services& State() {
    static Services services;
    return services;
}

void Create(const AdSimulation& simulation) {
    Services& s = State();
    // Threads end before new ones start.
    s.mobile.reset();
    s.placement.reset();
    s.mobile = std::make_unique<MobileAdNetwork>(simulation);
    s.placement = std::make_unique<PlacementAdService>(simulation);
}

AdSimulation Headless(AdOutcome outcome) {
    return {outcome, AdTimings::Zero()};
}

}  // namespace

void AdServices::Start(bool headless, AdOutcome headlessOutcome) {
    Create(headless ? Headless(headlessOutcome) : AdSimulation{});
    State().settleEachFrame = headless;
}

MobileAdNetwork& AdServices::Mobile() {
    if (!State().mobile)
        Create(Headless(AdOutcome::Watched));
    return *State().mobile;
}

PlacementAdService& AdServices::Placement() {
    if (!State().placement)
        Create(Headless(AdOutcome::Watched));
    return *State().placement;
}

void AdServices::SetPresenter(IAdPresenter* presenter) {
    Mobile().SetPresenter(presenter);
    Placement().SetPresenter(presenter);
}

void AdServices::BeginFrame() {
    Services& s = State();
    // Testing one pointer is enough, as both services are created together. A real run returns
    // here and never waits for the services.
    if (!s.settleEachFrame || !s.mobile)
        return;
    s.mobile->Settle();
    s.placement->Settle();
}

void AdServices::Shutdown() {
    State().mobile.reset();
    State().placement.reset();
    // A pair built on demand after this is headless, and so needs settling each frame.
    State().settleEachFrame = true;
}

}  // namespace engine
