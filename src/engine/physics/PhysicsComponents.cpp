#include "engine/physics/PhysicsComponents.h"

namespace engine {

void RegisterPhysicsComponents() {}

}  // namespace engine
