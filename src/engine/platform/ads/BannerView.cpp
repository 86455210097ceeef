/*
 * Finishes each load on the network's thread after the simulated delay, holding the banner weakly
 * so that a load does not keep a dropped banner alive.
 */
#include "engine/platform/ads/BannerView.h"

#include <optional>

#include "engine/platform/ads/MobileAdNetwork.h"

namespace engine {

void BannerView::LoadAd(const AdRequest& /*request*/) {
    std::weak_ptr<BannerView> self = self_;
    network_.thread().Post(network_.simulation().timings.load, [self] {
        if (auto banner = self.lock())
            banner->FinishLoad();
    });
}

void BannerView::FinishLoad() {
    if (destroyed_)
        return;
    std::optional<std::string> problem = network_.RequestProblem(adUnitId_);
    if (problem) {
        OnAdFailedToLoad.Raise(*problem);
        return;
    }
    // Set before the event, so a handler already finds the banner loaded.
    loaded_ = true;
    OnAdLoaded.Raise();
}

}  // namespace engine
