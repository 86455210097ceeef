#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace gui {

// A label naming the chosen chapter and level ("Gamma - 4").
class UpdateLevelDetails : public engine::Component {
  public:
    engine::Handle<engine::Text> text;

    void Awake() override;
    void UpdateText();
};

}  // namespace gui
