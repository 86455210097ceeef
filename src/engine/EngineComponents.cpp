#include "engine/EngineComponents.h"

namespace engine {

void RegisterEngineComponents() {
    static const bool registered = [] {
        // Each engine layer adds its components here as it arrives.
        return true;
    }();
    (void)registered;
}

}  // namespace engine
