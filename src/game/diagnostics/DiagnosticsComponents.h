#pragma once

namespace engine {
class ComponentRegistry;
}

namespace controller {

// The development aids' component types: the log panel, key bindings, ghost trails and the
// marker for development-only objects.
void RegisterDiagnosticsComponents(engine::ComponentRegistry& registry);

}  // namespace controller
