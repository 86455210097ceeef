/*
 * Runs placement ads for the game: a surviving instance subscribes to the service, waits in
 * coroutines for placements to fill, and brings the service's callbacks back to the main thread
 * through queues that Update drains. A guarded show raises the blocker, checks the cool-down, then
 * goes through the plain ShowAds into ShowRoutine, whose result lowers the blocker again. The
 * blocker flag doubles as the lock against overlapping guarded shows, so each path out of one has
 * to clear it.
 */
#include "game/ads/PlacementAdsManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/AdServices.h"
#include "engine/platform/ads/PlacementAdService.h"
#include "engine/platform/ads/PlacementContent.h"

namespace {

#if defined(__APPLE__)
constexpr const char* GameId_AppleAppStore = engine::ad_settings::GAME_ID_APPLE;
constexpr const char* GAME_ID = GameId_AppleAppStore;
#else
constexpr const char* GameId_GooglePlayStore = engine::ad_settings::GAME_ID_GOOGLE_PLAY;
constexpr const char* GAME_ID = GameId_GooglePlayStore;
#endif

}  // namespace

void PlacementAdsManager::Awake() {
    if (PlacementAdsManager* live = Instance()) {
        if (live != this)
            scene().Destroy(gameObject());
        return;
    }
    _instance = this;
    scene().DontDestroyOnLoad(gameObject());
    engine::PlacementAdService& service = engine::AdServices::Placement();
    service.Initialize(GAME_ID, false);
    // On the service's thread: only queued, and holding the queue rather than this component.
    stateToken_ = service.OnPlacementStateChanged.Add(
        [this, queue = stateQueue](const engine::PlacementStateChange& change) {
            queue->AddEntry(
                [this](const engine::PlacementStateChange& c) {
                    PlacementStateChanged.Raise(*this, c);
                },
                change);
        });
}

// A duplicate rejected in Awake is not Instance(), so it starts no banner of its own.
void PlacementAdsManager::Start() {
    if (Instance() == this && showBannerOnStart)
        StartCoroutine(BannerRoutine());
}

void PlacementAdsManager::OnDestroy() {
    // The token is still 0 in a duplicate, which left Awake before subscribing.
    if (stateToken_ != 0)
        engine::AdServices::Placement().OnPlacementStateChanged.Remove(stateToken_);
}

void PlacementAdsManager::Update() {
    // Starts are drained before results, so a show whose start and finish are both waiting reports
    // them in that order.
    stateQueue->UpdateQueue();
    callbackQueue->UpdateQueue();
    callbackResultQueue->UpdateQueue();
}

bool PlacementAdsManager::AdsReady(const std::string& placement) const {
    return engine::AdServices::Placement().IsReady(placement);
}

void PlacementAdsManager::ShowAds(const std::string& placement, engine::ShowCallbacks callbacks) {
    StartCoroutine(ShowRoutine(placement, std::move(callbacks)));
}

void PlacementAdsManager::ShowAds(const std::string& placement, AdFinishCallback finishCallback) {
    if (blocked_)
        return;
    SetBlocker(true);
    // The cool-down ends exactly at adsTime. A refusal here never enters ShowRoutine, so
    // lastResult_ keeps its earlier value.
    if (engine::Clock::UtcNow() < adsTime) {
        if (finishCallback)
            finishCallback(ShowResult::Failed);
        SetBlocker(false);
        return;
    }
    ShowAds(placement, engine::ShowCallbacks{{}, [this, finishCallback](ShowResult result) {
                                                 // The blocker goes down first, so finishCallback may
                                                 // begin another guarded show; while blocked_ is set,
                                                 // that call would return without a callback.
                                                 SetBlocker(false);
                                                 if (finishCallback)
                                                     finishCallback(result);
                                             }});
}

// Both parameters are taken by value because the coroutine outlives the caller's arguments once it
// suspends.
engine::Routine PlacementAdsManager::ShowRoutine(std::string placement,
                                                 engine::ShowCallbacks callbacks) {
    engine::PlacementAdService& service = engine::AdServices::Placement();
    auto finish = [this, finished = callbacks.finished](ShowResult result) {
        lastResult_ = result;
        if (finished)
            finished(result);
    };
    double waited = 0.0;
    // Both waits below share this total: 3 seconds spent on the placement leave 2 for its content.
    // With frames of 0.25 seconds, the 20th call reaches 5.0 and gives up.
    auto giveUp = [&waited] {
        waited += engine::Time::unscaledDeltaTime;
        return waited >= SHOW_WAIT_LIMIT;
    };
    while (!service.IsReady(placement)) {
        if (giveUp()) {
            finish(ShowResult::Failed);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    std::shared_ptr<engine::PlacementContent> content = service.GetPlacementContent(placement);
    while (!content->IsReady()) {
        if (giveUp()) {
            finish(ShowResult::Failed);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // The service calls back on its thread: both callbacks come to the main thread queued.
    auto starts = callbackQueue;
    auto finishes = callbackResultQueue;
    // The guarded ShowAds passes no started callback, so nothing is queued for it when the show
    // starts.
    content->Show({[starts, started = callbacks.started] {
                       if (started)
                           starts->AddEntry(started);
                   },
                   [finishes, finish](ShowResult result) { finishes->AddEntry(finish, result); }});
}

void PlacementAdsManager::ShowBanner() {
    StartCoroutine(BannerRoutine());
}

// Polls every half second with no limit, unlike ShowRoutine, so the banner appears whenever its
// placement fills.
engine::Routine PlacementAdsManager::BannerRoutine() {
    engine::PlacementAdService& service = engine::AdServices::Placement();
    // Real time: a paused game still gets its banner.
    while (!service.IsReady(Ads_BannerGeneric))
        co_await engine::WaitForSecondsRealtime(0.5);
    service.ShowBanner(Ads_BannerGeneric);
}

void PlacementAdsManager::SetBlocker(bool shown) {
    // Kept apart from the object's active state, so overlapping shows are refused even when no
    // blocker object is set.
    blocked_ = shown;
    if (engine::GameObject* blocker = refBlocker.get())
        blocker->SetActive(shown);
}
