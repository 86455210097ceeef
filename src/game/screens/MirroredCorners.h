#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

namespace gui {

// Mirrors the listed HUD elements left for right while the player's left-handed setting is
// on, so the corner buttons sit under the other thumb.
class MirroredCorners : public engine::Component {
  public:
    std::vector<engine::Handle<engine::RectTransform>> corners;

    void LateUpdate() override;
    bool mirrored() const { return mirrored_; }

  private:
    bool mirrored_ = false;
};

}  // namespace gui
