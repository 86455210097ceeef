#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace gui {

// The win page's label of the coins the level earned and the player's total
// ("+2 coins · 14 in all").
class CoinsEarnedText : public engine::Component {
  public:
    engine::Handle<engine::Text> text;  // the label on the same object

    void Awake() override;
    void UpdateText();
};

}  // namespace gui
