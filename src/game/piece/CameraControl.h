#pragma once

#include "engine/core/Component.h"

namespace camera {

// On the main camera: two fingers pan the view, spreading or pinching them moves it down or up.
class CameraControl : public engine::Component {
  public:
    float cameraMoveRate = 1.0f;  // world units per pixel per second of frame time
    float lastTouchDistance = 0.0f;

    void Update() override;
};

}  // namespace camera
