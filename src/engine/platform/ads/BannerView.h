#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/AdRequest.h"

namespace engine {

class MobileAdNetwork;

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

// A banner of the mobile ad network: it appears once loaded, until hidden or destroyed.
class BannerView {
  public:
    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;

    void LoadAd(const AdRequest& request);
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    void Destroy() { destroyed_ = true; }

    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return loaded_ && shown_ && !destroyed_; }
    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    // Made by MobileAdNetwork::CreateBanner.
    BannerView(MobileAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
        : network_(network), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

  private:
    void FinishLoad();

    MobileAdNetwork& network_;
    const std::string adUnitId_;
    const AdSize size_;
    const AdPosition position_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> shown_{true};
    std::atomic<bool> destroyed_{false};
    std::weak_ptr<BannerView> self_;  // set by the network, for tasks that may outlive the view
    friend class MobileAdNetwork;
};

}  // namespace engine
