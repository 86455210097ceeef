#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class MeshRenderer;
}

namespace interaction {

// Fades its object from opaque white to nothing over `time` seconds, then removes it.
class Fragment : public engine::Component {
  public:
    float time = 0.5f;
    float currentTime = 0.0f;

    void Start() override;
    void Update() override;

  private:
    engine::Handle<engine::MeshRenderer> renderer;  // faded through its own material
};

}  // namespace interaction
