#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace controller {

// The moving parts of a spawned effect: a burst of `count` particles from the object's particle
// system the moment it starts, and, over `duration` seconds of game time, the object's scale
// growing from `startScale` to `endScale` times its spawned scale while its mesh fades out.
class EffectBurst : public engine::Component {
  public:
    int count = 0;
    float duration = 0.0f;  // 0: no growing or fading
    float startScale = 1.0f;
    float endScale = 1.0f;

    void Start() override;
    void Update() override;

  private:
    void Apply(float fraction);
    engine::Vector3 baseScale_{1, 1, 1};
    float baseAlpha_ = 1.0f;
    float elapsed_ = 0.0f;
};

}  // namespace controller
