#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the shop, the power-up buttons, the counters, the advertisement button and the
// carrom skins with the component registry.
void RegisterShopComponents(engine::ComponentRegistry& r);
