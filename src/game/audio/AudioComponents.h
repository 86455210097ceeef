#pragma once

namespace engine {
class ComponentRegistry;
}

namespace controller {

// Registers the audio, effect and vibration components with the component registry.
void RegisterAudioComponents(engine::ComponentRegistry& r);

}  // namespace controller
