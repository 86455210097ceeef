#pragma once

namespace engine {

// Registers every component type the engine provides with the component registry, once.
void RegisterEngineComponents();

}  // namespace engine
