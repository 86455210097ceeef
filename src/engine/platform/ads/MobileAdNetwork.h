#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/AdServiceThread.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/IAdPresenter.h"
#include "engine/platform/ads/RewardedVideoAd.h"

namespace engine {

// A local stand-in for the mobile ad network, with its calls and events: initialise with an
// application id, one rewarded video, any number of banners. It knows the identifiers of this
// build: an unknown application id or ad unit gets no advertisements. Events come on the
// network's own thread after the delays of its simulation.
class MobileAdNetwork {
  public:
    explicit MobileAdNetwork(AdSimulation simulation = {});
    ~MobileAdNetwork();
    MobileAdNetwork(const MobileAdNetwork&) = delete;
    MobileAdNetwork& operator=(const MobileAdNetwork&) = delete;

    // `completed` runs on the network's thread once it is ready.
    void Initialize(const std::string& appId, std::function<void()> completed = {});
    RewardedVideoAd& RewardedVideo() { return *rewardedVideo_; }
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position);

    // The banners on screen now (loaded, shown, not destroyed), oldest first.
    std::vector<std::shared_ptr<BannerView>> VisibleBanners() const;

    void SetSimulation(const AdSimulation& simulation);
    AdSimulation simulation() const;
    // Who shows advertisements on screen; none: the simulation's outcome decides.
    void SetPresenter(IAdPresenter* presenter);
    IAdPresenter* presenter() const;

    // Waits until every event that is due has been raised.
    void Settle() { thread_.Settle(); }
    bool IsNetworkThread() const { return thread_.IsCurrent(); }

    // For the network's own objects: why a request for `adUnitId` gets nothing (on the
    // network's thread, when the load completes), or nothing when it is filled.
    std::optional<std::string> RequestProblem(const std::string& adUnitId) const;
    AdServiceThread& thread() { return thread_; }
    // Expires when the network goes, so callbacks held elsewhere can tell.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

  private:
    mutable std::mutex mutex_;
    std::string appId_;
    AdSimulation simulation_;
    IAdPresenter* presenter_ = nullptr;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    std::unique_ptr<RewardedVideoAd> rewardedVideo_;
    AdServiceThread thread_;  // declared last: it stops before anything it uses goes
};

}  // namespace engine
