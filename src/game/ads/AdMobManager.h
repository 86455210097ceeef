#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/PlacementTypes.h"
#include "game/ads/ActionQueue.h"

namespace engine {
class RewardedVideoAd;
}

using ShowResult = engine::ShowResult;
using AdStartCallback = std::function<void()>;
using AdFinishCallback = std::function<void(ShowResult)>;

template <>
struct engine::EnumNames<engine::AdPosition> {
    static constexpr std::pair<std::string_view, engine::AdPosition> values[] = {
        {"Top", engine::AdPosition::Top},
        {"Bottom", engine::AdPosition::Bottom},
        {"TopLeft", engine::AdPosition::TopLeft},
        {"TopRight", engine::AdPosition::TopRight},
        {"BottomLeft", engine::AdPosition::BottomLeft},
        {"BottomRight", engine::AdPosition::BottomRight},
        {"Center", engine::AdPosition::Center}};
};

// The mobile ad network's facade: the rewarded video behind the coin button, and banners. The
// network raises its events on its own thread; they only queue work, which runs here on the
// main thread, at most one start or load-state reaction and one finish per frame. The first
// instance lives on across scene changes; a later one destroys itself.
class AdMobManager : public engine::Component {
  public:
    struct BannerSettings {
        engine::AdPosition position = engine::AdPosition::Bottom;
        static void Describe(engine::FieldTable<BannerSettings>& fields);
    };

    static inline engine::Handle<AdMobManager> _instance;
    static AdMobManager* Instance() { return _instance.get(); }

    bool testAdUnit = false;
    bool useTestDevices = false;
    std::vector<BannerSettings> showBannersOnStart;
    engine::Handle<engine::GameObject> refBlocker;

    engine::RewardedVideoAd* rewardBasedVideo = nullptr;
    AdStartCallback adStartCallback;
    AdFinishCallback adFinishCallback;
    std::vector<std::shared_ptr<engine::BannerView>> banners;
    // Shared with the network's event handlers, which may still be running on its thread while
    // this component goes.
    std::shared_ptr<ActionQueue<>> callbackQueue = std::make_shared<ActionQueue<>>();
    std::shared_ptr<ActionQueue<ShowResult>> callbackResultQueue =
        std::make_shared<ActionQueue<ShowResult>>();
    engine::AdEvent<> RewardedAdsWatchComplete;
    engine::AdEvent<> AdsLoadStateChanged;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // True when a rewarded video is loaded; otherwise asks for one and answers false.
    bool RewardedVideoAdsReady();
    // Shows the loaded video; with none, the finish callback gets Failed on a later frame.
    void ShowRewardedAd(AdStartCallback startCallback, AdFinishCallback finishCallback);
    void RequestRewardBasedVideo();
    void RequestBanner(engine::AdPosition position);
    std::string GetRewardedVideoAdUnitId() const;
    std::string GetBannerAdUnitId() const;

    // For the state dump: a show under way, and how the last one ended.
    bool Showing() const { return showing_; }
    std::optional<ShowResult> LastResult() const { return lastResult_; }

  private:
    void Subscribe();
    void OnStart();
    void OnFinish(ShowResult result, int show);
    void OnLoadStateChanged();

    std::vector<std::function<void()>> unsubscribe_;
    // Counts the shows asked for; a finish is queued with the count at its arrival, so the late
    // Failed of a close cannot reach the callback of a show started after it.
    std::shared_ptr<std::atomic<int>> show_ = std::make_shared<std::atomic<int>>(0);
    bool showing_ = false;
    std::optional<ShowResult> lastResult_;
};
