#pragma once

#include <string>

#include "engine/platform/ads/PlacementTypes.h"

namespace engine {

class PlacementAdService;

// The advertisement content of one placement: ready or not, and shown once per fill.
class PlacementContent {
  public:
    PlacementContent(PlacementAdService& service, std::string placementId)
        : service_(service), placementId_(std::move(placementId)) {}

    const std::string& placementId() const { return placementId_; }
    PlacementState state() const;
    bool IsReady() const { return state() == PlacementState::Ready; }
    // Shows it (call on the main thread); not ready: finished(Failed), on the service's thread.
    void Show(ShowCallbacks callbacks);

  private:
    PlacementAdService& service_;
    const std::string placementId_;
};

}  // namespace engine
