#pragma once

#include "engine/platform/DateTime.h"

// The placement-based ad service's facade. The end of the rewarded-advertisement cool-down
// lives here; the save data stores it.
class PlacementAdsManager {
  public:
    static inline engine::DateTime adsTime;
};
