/*
 * Registers nothing: the function body is empty, so calling it has no effect.
 */
#include "engine/platform/PlatformComponents.h"

namespace engine {

void RegisterPlatformComponents() {}

}  // namespace engine
