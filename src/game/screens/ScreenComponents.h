#pragma once

namespace engine {
class ComponentRegistry;
}

namespace gui {

// Registers the pages, popups, interface animations and selection screens.
void RegisterScreenComponents(engine::ComponentRegistry& r);

}  // namespace gui
