#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace interaction {

// Fades its object from opaque white to nothing over `time` seconds, then switches it off: a
// breakable wall keeps its fragments and throws them again.
class Fragment : public engine::Component {
  public:
    float time = 0.5f;
    float currentTime = 0.0f;
    // The object's own material instance, taken from its mesh renderer when it starts.
    std::shared_ptr<engine::Material> material;

    // Fades again from the start.
    void Restart() { currentTime = 0.0f; }
    // Takes the object's own material instance to fade, unless it has one: called when the
    // fragment starts, or earlier (a wall prepares its fragments with the level).
    void TakeMaterial();

    void Start() override;
    void Update() override;
};

}  // namespace interaction
