#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/PlacementTypes.h"
#include "game/ads/ActionQueue.h"
#include "game/ads/AdMobManager.h"

// Everything PlacementAdsManager keeps for one run, created and reset as a whole.
struct PlacementAdsManagerState {
    engine::DateTime adsTime;
};

// The placement-based ad service's facade: rewarded and interstitial placements and a generic
// banner. The end of the rewarded-advertisement cool-down lives here; the save data stores it.
// The service reports on its own thread; state changes, show starts and show finishes are
// queued and run here on the main thread, one of each kind per frame. The first instance lives on
// across scene changes; a later one destroys itself.
class PlacementAdsManager : public engine::Component {
  public:
    static constexpr const char* Ads_RewardedVideo = "rewardedVideo";
    static constexpr const char* Ads_InterstitialVideo = "interstitialVideo";
    static constexpr const char* Ads_BannerGeneric = "bannerAdsGeneric";
    // How long a show waits for its placement to fill before it gives up with Failed, in real
    // seconds: a service that never answers must not leave the blocker up.
    static constexpr double SHOW_WAIT_LIMIT = 5.0;

    using State = PlacementAdsManagerState;
    static inline State state;
    static inline engine::DateTime& adsTime = state.adsTime;

    static inline engine::Handle<PlacementAdsManager> _instance;
    static PlacementAdsManager* Instance() { return _instance.get(); }

    bool showBannerOnStart = false;
    engine::Handle<engine::GameObject> refBlocker;
    // (sender, change), raised on the main thread.
    engine::AdEvent<PlacementAdsManager&, const engine::PlacementStateChange&>
        PlacementStateChanged;
    // Each kind of event waits in its own queue, so a show's start never waits behind the
    // state changes of the placements.
    std::shared_ptr<ActionQueue<engine::PlacementStateChange>> stateQueue =
        std::make_shared<ActionQueue<engine::PlacementStateChange>>();
    std::shared_ptr<ActionQueue<>> callbackQueue = std::make_shared<ActionQueue<>>();
    std::shared_ptr<ActionQueue<ShowResult>> callbackResultQueue =
        std::make_shared<ActionQueue<ShowResult>>();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool AdsReady(const std::string& placement) const;
    // Shows the placement once it is ready; the callbacks run on the main thread.
    void ShowAds(const std::string& placement, engine::ShowCallbacks callbacks);
    // The guarded show: nothing while another is up, Failed at once during the cool-down.
    void ShowAds(const std::string& placement, AdFinishCallback finishCallback);
    void ShowBanner();

    bool BlockerShown() const { return blocked_; }
    std::optional<ShowResult> LastResult() const { return lastResult_; }

  private:
    engine::Routine ShowRoutine(std::string placement, engine::ShowCallbacks callbacks);
    engine::Routine BannerRoutine();
    void SetBlocker(bool shown);

    int stateToken_ = 0;
    bool blocked_ = false;
    std::optional<ShowResult> lastResult_;
};
