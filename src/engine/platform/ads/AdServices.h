#pragma once

#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/ads/IAdPresenter.h"
#include "engine/platform/ads/MobileAdNetwork.h"
#include "engine/platform/ads/PlacementAdService.h"

namespace engine {

// The two ad services the game talks to, chosen at start-up. A real run has realistic delays
// and shows advertisements through a presenter; a headless run has no delays, the given
// outcome, and every event that is due delivered before each frame, so runs repeat exactly.
// Until started, both run headless with advertisements watched.
class AdServices {
  public:
    static void Start(bool headless, AdOutcome headlessOutcome = AdOutcome::Watched);
    static MobileAdNetwork& Mobile();
    static PlacementAdService& Placement();
    static void SetPresenter(IAdPresenter* presenter);
    // Called at the start of each frame.
    static void BeginFrame();
    // Ends both services' threads; the next use starts them afresh.
    static void Shutdown();
};

}  // namespace engine
