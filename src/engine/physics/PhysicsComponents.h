#pragma once

namespace engine {

// Registers the component types of this layer with the component registry.
void RegisterPhysicsComponents();

}  // namespace engine
