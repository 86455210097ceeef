/*
 * Moves each placement through a cycle: Fill marks it Waiting and posts a load that ends in Ready,
 * NoFill or NotAvailable, and Show takes a Ready one back to Waiting until the advertisement ends
 * and Fill runs again. The state changes at once under the mutex while its event is posted, so a
 * handler may find a newer state than the one it is told of. Events, callbacks and the presenter
 * are called without the mutex, which lets them call back into the service.
 */
#include "engine/platform/ads/PlacementAdService.h"

#include <algorithm>
#include <sstream>

#include "engine/platform/ads/AdBuildSettings.h"

namespace engine {

namespace {

std::vector<std::string> ConfiguredPlacements() {
    std::vector<std::string> placements;
    std::stringstream list(ad_settings::PLACEMENTS);
    // Empty items are skipped: "a;;b;" gives a and b.
    for (std::string id; std::getline(list, id, ';');) {
        if (!id.empty())
            placements.push_back(id);
    }
    return placements;
}

}  // namespace

PlacementAdService::PlacementAdService(AdSimulation simulation) : simulation_(simulation) {
    // The set of placements is fixed here, since SetState ignores an id it does not find.
    for (const std::string& id : ConfiguredPlacements())
        states_[id] = PlacementState::NotAvailable;
}

PlacementAdService::~PlacementAdService() {
    thread_.Stop();
}

void PlacementAdService::Initialize(const std::string& gameId, bool testMode) {
    const bool known =
        gameId == ad_settings::GAME_ID_GOOGLE_PLAY || gameId == ad_settings::GAME_ID_APPLE;
    {
        std::lock_guard lock(mutex_);
        testMode_ = testMode;
    }
    if (!known)
        return;
    thread_.Post(simulation().timings.initialise, [this] {
        std::vector<std::string> placements;
        {
            std::lock_guard lock(mutex_);
            initialized_ = true;
            // The ids are copied out because Fill locks the mutex again through SetState, which
            // would deadlock inside this block.
            for (const auto& [id, state] : states_)
                placements.push_back(id);
        }
        for (const std::string& id : placements)
            Fill(id);
    });
}

bool PlacementAdService::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

bool PlacementAdService::testMode() const {
    std::lock_guard lock(mutex_);
    return testMode_;
}

PlacementState PlacementAdService::GetPlacementState(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    auto it = states_.find(placementId);
    return it == states_.end() ? PlacementState::NotAvailable : it->second;
}

bool PlacementAdService::IsReady(const std::string& placementId) const {
    return GetPlacementState(placementId) == PlacementState::Ready;
}

std::shared_ptr<PlacementContent> PlacementAdService::GetPlacementContent(
    const std::string& placementId) {
    std::lock_guard lock(mutex_);
    // A new id gets a null entry first, filled just below. Unknown ids get an entry too, so this
    // map may hold ids that states_ lacks.
    auto& content = contents_[placementId];
    if (!content)
        content = std::make_shared<PlacementContent>(*this, placementId);
    return content;
}

void PlacementAdService::SetState(const std::string& placementId, PlacementState state) {
    PlacementState previous;
    {
        std::lock_guard lock(mutex_);
        auto it = states_.find(placementId);
        // Setting the same state again raises no event. After a show the placement is already
        // Waiting when Fill sets it, so handlers hear of Waiting once.
        if (it == states_.end() || it->second == state)
            return;
        previous = it->second;
        it->second = state;
    }
    thread_.Post(0, [this, change = PlacementStateChange{placementId, previous, state}] {
        OnPlacementStateChanged.Raise(change);
    });
}

// Asks for an advertisement for the placement: waiting, then ready or without one.
void PlacementAdService::Fill(const std::string& placementId) {
    SetState(placementId, PlacementState::Waiting);
    thread_.Post(simulation().timings.load, [this, placementId] {
        // The outcome is read when the load ends, so SetSimulation can still change it during the
        // delay.
        switch (simulation().outcome) {
            // A load that fails is not retried: Fill is called by Initialize and after a show, and
            // a show needs Ready.
            case AdOutcome::NoFill:
                SetState(placementId, PlacementState::NoFill);
                break;
            case AdOutcome::LoadError:
                SetState(placementId, PlacementState::NotAvailable);
                break;
            default:
                SetState(placementId, PlacementState::Ready);
        }
    });
}

void PlacementAdService::Show(const std::string& placementId, ShowCallbacks callbacks) {
    // The callback runs before the refill begins. A Failed show used up no advertisement, so it
    // starts no load.
    auto finish = [this, placementId, finished = callbacks.finished](ShowResult result) {
        if (finished)
            finished(result);
        if (result != ShowResult::Failed)
            Fill(placementId);
    };
    if (!IsReady(placementId)) {
        thread_.Post(0, [finish] { finish(ShowResult::Failed); });
        return;
    }
    // Done before anything is presented, so a second Show made straight after this one gets
    // Failed.
    SetState(placementId, PlacementState::Waiting);
    const AdSimulation sim = simulation();
    const auto opened = thread_.Post(sim.timings.open, [started = callbacks.started] {
        if (started)
            started();
    });
    // Copied under the lock and used outside it, so that Present may call the service without
    // deadlock.
    IAdPresenter* presenter;
    {
        std::lock_guard lock(mutex_);
        presenter = presenter_;
    }
    if (!presenter) {
        // Any outcome but ClosedEarly counts as watched here, even NoFill set after the placement
        // became ready. With the default timings the show finishes 0.25 + 5.0 = 5.25 seconds from
        // now, or 0.25 + 1.5 = 1.75 when closed early. With zero timings, started still comes
        // first because it was posted first.
        const bool watched = sim.outcome != AdOutcome::ClosedEarly;
        thread_.Post(
            sim.timings.open + (watched ? sim.timings.video : sim.timings.closedEarlyAfter),
            [finish, watched] { finish(watched ? ShowResult::Finished : ShowResult::Skipped); });
        return;
    }
    // The presenter may keep the callback longer than the service lives; this tells it not to
    // touch a service that is gone.
    std::weak_ptr<void> alive = lifetime_;
    presenter->Present(
        {sim.timings.video,
         [this, alive, opened, finish](AdPresentationEnd end) {
             if (alive.expired())
                 return;
             // Never due before started: an advertisement closed 0.1 seconds after Show, with an
             // opening time of 0.25, is reported at 0.25, and on equal times the earlier post runs
             // first.
             thread_.PostAt(std::max(AdServiceThread::Clock::now(), opened), [finish, end] {
                 finish(end == AdPresentationEnd::Completed ? ShowResult::Finished
                                                            : ShowResult::Skipped);
             });
         },
         {}});
}

bool PlacementAdService::ShowBanner(const std::string& placementId) {
    // Checked before locking, because IsReady takes the same mutex. The placement stays Ready, as
    // a banner does not use up its advertisement.
    if (!IsReady(placementId))
        return false;
    std::lock_guard lock(mutex_);
    // One banner at a time: a later call replaces it. It stays set until HideBanner, even if the
    // placement stops being ready.
    banner_ = placementId;
    return true;
}

void PlacementAdService::HideBanner() {
    std::lock_guard lock(mutex_);
    banner_.reset();
}

std::optional<std::string> PlacementAdService::bannerPlacement() const {
    std::lock_guard lock(mutex_);
    return banner_;
}

void PlacementAdService::SetSimulation(const AdSimulation& simulation) {
    std::lock_guard lock(mutex_);
    simulation_ = simulation;
}

AdSimulation PlacementAdService::simulation() const {
    std::lock_guard lock(mutex_);
    return simulation_;
}

void PlacementAdService::SetPresenter(IAdPresenter* presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = presenter;
}

}  // namespace engine
