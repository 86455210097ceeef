#pragma once

namespace engine {

// Whether a query hits trigger volumes. UseGlobal follows the world's setting, which hits them
// unless changed.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
