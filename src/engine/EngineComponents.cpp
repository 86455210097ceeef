/*
 * Runs the registration function of each engine area once per process. The initializer of a
 * function-local static does the work, so later calls do nothing and concurrent first calls wait
 * for it.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/PlatformComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    static const bool registered = [] {
        RegisterPhysicsComponents();
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterInputComponents();
        RegisterAudioComponents();
        RegisterPlatformComponents();
        return true;
    }();
    (void)registered;
}

}  // namespace engine
