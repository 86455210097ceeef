#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace interaction {

// Fades its object from opaque white to nothing over `time` seconds, then removes it.
class Fragment : public engine::Component {
  public:
    float time = 0.5f;
    float currentTime = 0.0f;
    // The object's own material instance, taken from its mesh renderer when it starts.
    std::shared_ptr<engine::Material> material;

    void Start() override;
    void Update() override;
};

}  // namespace interaction
