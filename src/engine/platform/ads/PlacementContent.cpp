/*
 * Keeps no state of its own but passes each call to the service with its placement id, so the
 * service must outlive it.
 */
#include "engine/platform/ads/PlacementContent.h"

#include "engine/platform/ads/PlacementAdService.h"

namespace engine {

PlacementState PlacementContent::state() const {
    return service_.GetPlacementState(placementId_);
}

void PlacementContent::Show(ShowCallbacks callbacks) {
    service_.Show(placementId_, std::move(callbacks));
}

}  // namespace engine
