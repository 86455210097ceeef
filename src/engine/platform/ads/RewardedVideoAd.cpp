/*
 * Lets one load and one show through at a time, using two atomic flags as gates. The calling
 * thread only flips flags, posts tasks and calls the presenter, while the events are raised by
 * tasks on the network's thread. Show posts the opening events first and keeps their due time,
 * which everything reported later is held back to.
 */
#include "engine/platform/ads/RewardedVideoAd.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/platform/ads/MobileAdNetwork.h"

namespace engine {

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    ++loadRequests_;
    {
        std::lock_guard lock(mutex_);
        lastRequest_ = request;
    }
    // Test and set in one step, so of two calls at once only one posts a load. The dropped call
    // has still replaced lastRequest_, but its ad unit is not used.
    if (loading_.exchange(true))
        return;
    network_.thread().Post(network_.simulation().timings.load,
                           [this, adUnitId] { FinishLoad(adUnitId); });
}

void RewardedVideoAd::FinishLoad(const std::string& adUnitId) {
    std::optional<std::string> problem = network_.RequestProblem(adUnitId);
    // Both flags are settled before the events, so a handler may show the video or start another
    // load at once.
    if (!problem)
        loaded_ = true;
    loading_ = false;
    if (problem) {
        OnAdFailedToLoad.Raise(*problem);
    } else {
        OnAdLoaded.Raise();
    }
}

std::vector<std::string> RewardedVideoAd::lastTestDevices() const {
    std::lock_guard lock(mutex_);
    return lastRequest_.testDevices;
}

void RewardedVideoAd::Show() {
    // Taking the flag uses up the load: another Show does nothing until a new load completes.
    if (!loaded_.exchange(false))
        return;
    const AdSimulation simulation = network_.simulation();
    const AdTimings& t = simulation.timings;
    AdServiceThread& thread = network_.thread();
    const auto opened = thread.Post(t.open, [this] {
        OnAdOpening.Raise();
        OnAdStarted.Raise();
    });

    IAdPresenter* presenter = network_.presenter();
    if (!presenter) {
        const bool watched = simulation.outcome != AdOutcome::ClosedEarly;
        // Both delays count from Show, so the opening time is added to the time watched.
        thread.Post(t.open + (watched ? t.video : t.closedEarlyAfter),
                    [this, watched] { Close(watched); });
        return;
    }
    // What the player does is reported after the opening events, never before.
    auto afterOpening = [this, alive = network_.lifetime(), opened](std::function<void()> task) {
        // The network owns this object, so once its lifetime has expired neither may be touched.
        if (!alive.expired())
            network_.thread().PostAt(std::max(AdServiceThread::Clock::now(), opened), task);
    };
    presenter->Present(
        {t.video,
         [this, afterOpening](AdPresentationEnd end) {
             afterOpening([this, end] { Close(end == AdPresentationEnd::Completed); });
         },
         [this, afterOpening] { afterOpening([this] { OnAdLeavingApplication.Raise(); }); }});
}

void RewardedVideoAd::Close(bool completed) {
    // Raised before the closing event, so a handler of OnAdClosed can already know whether a
    // reward was earned.
    if (completed)
        OnAdRewarded.Raise({"coins", 1.0});
    OnAdClosed.Raise();
}

}  // namespace engine
