#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace gui {

// Lines up the active children of its element one `step` apart, the group centred on the
// element: the built rows and buttons of the selection pages.
class StackLayout : public engine::Component {
  public:
    engine::Vector2 step{0, -200};

    void LateUpdate() override;
};

}  // namespace gui
