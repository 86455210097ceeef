#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the two ad facades with the component registry.
void RegisterAdsComponents(engine::ComponentRegistry& r);
