#pragma once

namespace engine {
class ComponentRegistry;
}

namespace interaction {

// Keys, trigger buttons, blowers and polars (Parts 4.3 to 4.5) with their authored fields and
// the switches an authored event list may call.
void RegisterSwitchComponents(engine::ComponentRegistry& registry);

}  // namespace interaction
