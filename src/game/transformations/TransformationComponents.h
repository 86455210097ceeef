#pragma once

namespace engine {
class ComponentRegistry;
}

namespace transformation {

// Moving, Spinning, Fading and Expanding with their authored fields.
void RegisterTransformationComponents(engine::ComponentRegistry& registry);

}  // namespace transformation
