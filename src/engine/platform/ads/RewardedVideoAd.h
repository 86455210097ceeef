#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/AdRequest.h"
#include "engine/platform/ads/AdServiceThread.h"

namespace engine {

class MobileAdNetwork;

// The mobile ad network's rewarded video: load one, show it once. Its events are raised on the
// network's thread: loaded or failed to load after a load; opening and started when shown;
// rewarded (only when watched to the end), then closed; leaving the application when the
// player taps the advertisement.
class RewardedVideoAd {
  public:
    struct Reward {
        std::string type;
        double amount;
    };

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;  // the reason
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    AdEvent<const Reward&> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    // One load at a time: a request while another is under way is counted and dropped.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return loaded_; }
    // Shows the loaded video (call on the main thread); nothing happens when none is loaded.
    void Show();

    int loadRequests() const { return loadRequests_; }
    std::vector<std::string> lastTestDevices() const;

    explicit RewardedVideoAd(MobileAdNetwork& network) : network_(network) {}

  private:
    void FinishLoad(const std::string& adUnitId);
    void Close(bool completed);

    MobileAdNetwork& network_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> loading_{false};
    std::atomic<int> loadRequests_{0};
    mutable std::mutex mutex_;
    AdRequest lastRequest_;
};

}  // namespace engine
