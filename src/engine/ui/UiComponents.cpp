#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterUiComponents() {}

}  // namespace engine
