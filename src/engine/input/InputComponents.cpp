/*
 * RegisterInputComponents has an empty body, so calling it registers nothing.
 */
#include "engine/input/InputComponents.h"

namespace engine {

void RegisterInputComponents() {}

}  // namespace engine
