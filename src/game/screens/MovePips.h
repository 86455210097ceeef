#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

namespace gui {

// The HUD's row of pips for the active carrom: one per move it has, lit while the move is left.
class MovePips : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Image>> pips;
    engine::Color litColor{1, 1, 1, 1};
    engine::Color spentColor{1, 1, 1, 0.25f};

    void LateUpdate() override;
};

}  // namespace gui
