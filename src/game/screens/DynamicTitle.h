#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace gui {

// A label naming the chosen chapter ("Gamma").
class DynamicTitle : public engine::Component {
  public:
    engine::Handle<engine::Text> text;

    void Awake() override;
    void ChangeText();
};

}  // namespace gui
