#pragma once

#include <functional>
#include <string>

namespace engine {

// The state of one placement of the placement service.
enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };

// How showing a placement ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct PlacementStateChange {
    std::string placementId;
    PlacementState previous;
    PlacementState current;
};

// What a show reports, on the service's thread: started when the advertisement is on
// screen, finished with the result when it is gone.
struct ShowCallbacks {
    std::function<void()> started;
    std::function<void(ShowResult)> finished;
};

}  // namespace engine
