#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/AdServiceThread.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/ads/IAdPresenter.h"
#include "engine/platform/ads/PlacementContent.h"
#include "engine/platform/ads/PlacementTypes.h"

namespace engine {

// A local stand-in for the placement-based ad service: initialised with a game id, it fills
// the placements set up for this game (the build's placement list), each with its own state,
// content and show, plus a banner shown at a placement. State changes and show callbacks
// come on the service's own thread after the delays of its simulation. An unknown game id
// leaves every placement unavailable.
class PlacementAdService {
  public:
    explicit PlacementAdService(AdSimulation simulation = {});
    ~PlacementAdService();
    PlacementAdService(const PlacementAdService&) = delete;
    PlacementAdService& operator=(const PlacementAdService&) = delete;

    AdEvent<const PlacementStateChange&> OnPlacementStateChanged;

    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const;
    bool testMode() const;
    bool IsReady(const std::string& placementId) const;
    PlacementState GetPlacementState(const std::string& placementId) const;
    // The same object for the same placement; one for an unknown placement is never ready.
    std::shared_ptr<PlacementContent> GetPlacementContent(const std::string& placementId);

    // Shows the banner at a ready placement; false when it is not ready.
    bool ShowBanner(const std::string& placementId);
    void HideBanner();
    std::optional<std::string> bannerPlacement() const;

    void SetSimulation(const AdSimulation& simulation);
    AdSimulation simulation() const;
    void SetPresenter(IAdPresenter* presenter);

    void Settle() { thread_.Settle(); }
    bool IsServiceThread() const { return thread_.IsCurrent(); }

  private:
    friend class PlacementContent;
    void Show(const std::string& placementId, ShowCallbacks callbacks);
    // Changes the state at once and reports the change on the service's thread.
    void SetState(const std::string& placementId, PlacementState state);
    void Fill(const std::string& placementId);

    mutable std::mutex mutex_;
    std::map<std::string, PlacementState> states_;
    std::map<std::string, std::shared_ptr<PlacementContent>> contents_;
    std::optional<std::string> banner_;
    bool initialized_ = false;
    bool testMode_ = false;
    AdSimulation simulation_;
    IAdPresenter* presenter_ = nullptr;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    AdServiceThread thread_;  // declared last: it stops before anything it uses goes
};

}  // namespace engine
