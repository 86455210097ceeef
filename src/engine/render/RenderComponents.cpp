#include "engine/render/RenderComponents.h"

namespace engine {

void RegisterRenderComponents() {}

}  // namespace engine
