#pragma once

#include "engine/platform/DateTime.h"

// Everything PlacementAdsManager keeps for one run, created and reset as a whole.
struct PlacementAdsManagerState {
    engine::DateTime adsTime;
};

// The placement-based ad service's facade. The end of the rewarded-advertisement cool-down
// lives here; the save data stores it.
class PlacementAdsManager {
  public:
    using State = PlacementAdsManagerState;
    static inline State state;
    static inline engine::DateTime& adsTime = state.adsTime;
};
