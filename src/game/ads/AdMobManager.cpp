#include "game/ads/AdMobManager.h"

#include "engine/core/Scene.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/AdRequest.h"
#include "engine/platform/ads/AdServices.h"
#include "engine/platform/ads/MobileAdNetwork.h"
#include "engine/platform/ads/RewardedVideoAd.h"

namespace {

namespace ids = engine::ad_settings;

// The build for a platform uses that platform's identifiers; every other build is Android's.
#if defined(__APPLE__)
constexpr const char* APP_ID = ids::APP_ID_IOS;
constexpr const char* REWARDED_UNIT = ids::REWARDED_UNIT_IOS;
constexpr const char* BANNER_UNIT = ids::BANNER_UNIT_IOS;
#else
constexpr const char* APP_ID = ids::APP_ID_ANDROID;
constexpr const char* REWARDED_UNIT = ids::REWARDED_UNIT_ANDROID;
constexpr const char* BANNER_UNIT = ids::BANNER_UNIT_ANDROID;
#endif

engine::AdRequest BuildRequest(bool useTestDevices) {
    engine::AdRequest request;
    if (useTestDevices)
        request.testDevices.assign(1, ids::TEST_DEVICE_ID);
    return request;
}

// Adds the handler; the result removes it again, unless the network has gone meanwhile.
template <class... Args>
std::function<void()> Subscription(engine::AdEvent<Args...>& event,
                                   typename engine::AdEvent<Args...>::Handler handler) {
    int token = event.Add(std::move(handler));
    return [&event, token, alive = engine::AdServices::Mobile().lifetime()] {
        if (!alive.expired())
            event.Remove(token);
    };
}

}  // namespace

void AdMobManager::BannerSettings::Describe(engine::FieldTable<BannerSettings>& fields) {
    fields.Field("position", &BannerSettings::position);
}

void AdMobManager::Awake() {
    if (AdMobManager* live = Instance()) {
        if (live != this)
            scene().Destroy(gameObject());
        return;
    }
    _instance = this;
    scene().DontDestroyOnLoad(gameObject());
    // Whatever was authored, requests go to the production units without test devices.
    testAdUnit = false;
    useTestDevices = false;
    engine::MobileAdNetwork& network = engine::AdServices::Mobile();
    network.Initialize(APP_ID);
    rewardBasedVideo = &network.RewardedVideo();
    Subscribe();
    RequestRewardBasedVideo();
    for (const BannerSettings& banner : showBannersOnStart)
        RequestBanner(banner.position);
}

// The handlers run on the network's thread: they only queue reactions (and ask for the next
// video after a close), holding the queues themselves rather than this component. "Started"
// and "leaving the application" ask nothing of the game.
void AdMobManager::Subscribe() {
    engine::RewardedVideoAd& video = *rewardBasedVideo;
    auto starts = callbackQueue;
    auto finishes = callbackResultQueue;
    auto loadState = [this, starts] { starts->AddEntry([this] { OnLoadStateChanged(); }); };
    auto finish = [this, finishes, show = show_](ShowResult result) {
        finishes->AddEntry([this, of = show->load()](ShowResult r) { OnFinish(r, of); }, result);
    };
    auto rerequest = [&video, request = BuildRequest(useTestDevices),
                      unit = GetRewardedVideoAdUnitId()] { video.LoadAd(request, unit); };

    unsubscribe_ = {
        Subscription(video.OnAdLoaded, loadState),
        Subscription(video.OnAdFailedToLoad,
                     [finish, loadState](const std::string&) {
                         finish(ShowResult::Failed);
                         loadState();
                     }),
        Subscription(video.OnAdOpening,
                     [this, starts] { starts->AddEntry([this] { OnStart(); }); }),
        Subscription(
            video.OnAdRewarded,
            [finish](const engine::RewardedVideoAd::Reward&) { finish(ShowResult::Finished); }),
        Subscription(video.OnAdClosed,
                     [finish, loadState, rerequest] {
                         finish(ShowResult::Failed);
                         loadState();
                         rerequest();
                     }),
    };
}

void AdMobManager::OnDestroy() {
    for (auto& unsubscribe : unsubscribe_)
        unsubscribe();
    unsubscribe_.clear();
}

void AdMobManager::Update() {
    callbackQueue->UpdateQueue();
    callbackResultQueue->UpdateQueue();
}

bool AdMobManager::RewardedVideoAdsReady() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        return true;
    RequestRewardBasedVideo();
    return false;
}

void AdMobManager::ShowRewardedAd(AdStartCallback startCallback, AdFinishCallback finishCallback) {
    adStartCallback = std::move(startCallback);
    adFinishCallback = std::move(finishCallback);
    const int show = ++*show_;
    showing_ = true;
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        rewardBasedVideo->Show();
        return;
    }
    callbackResultQueue->AddEntry([this, show](ShowResult r) { OnFinish(r, show); },
                                  ShowResult::Failed);
    RequestRewardBasedVideo();
}

void AdMobManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->LoadAd(BuildRequest(useTestDevices), GetRewardedVideoAdUnitId());
}

void AdMobManager::RequestBanner(engine::AdPosition position) {
    auto banner = engine::AdServices::Mobile().CreateBanner(GetBannerAdUnitId(),
                                                            engine::AdSize::Banner(), position);
    banners.push_back(banner);
    banner->LoadAd(BuildRequest(useTestDevices));
}

std::string AdMobManager::GetRewardedVideoAdUnitId() const {
    return testAdUnit ? ids::TEST_REWARDED_UNIT : REWARDED_UNIT;
}

std::string AdMobManager::GetBannerAdUnitId() const {
    return testAdUnit ? ids::TEST_BANNER_UNIT : BANNER_UNIT;
}

void AdMobManager::OnLoadStateChanged() {
    AdsLoadStateChanged.Raise();
}

void AdMobManager::OnStart() {
    if (engine::GameObject* blocker = refBlocker.get(); blocker && !blocker->activeSelf())
        blocker->SetActive(true);
    if (auto callback = std::exchange(adStartCallback, nullptr))
        callback();
}

// A watched video reports "rewarded" before "closed": the callback gets Finished once, and the
// Failed of the close only hides the blocker, and not even that once the next show has begun.
void AdMobManager::OnFinish(ShowResult result, int show) {
    if (show != show_->load())
        return;  // that show is over; the blocker now belongs to the next one
    if (engine::GameObject* blocker = refBlocker.get(); blocker && blocker->activeSelf())
        blocker->SetActive(false);
    if (std::exchange(showing_, false))
        lastResult_ = result;
    if (!adFinishCallback)
        return;
    if (result == ShowResult::Finished)
        RewardedAdsWatchComplete.Raise();
    // Cleared before it runs, so a callback may start the next show.
    std::exchange(adFinishCallback, nullptr)(result);
}
