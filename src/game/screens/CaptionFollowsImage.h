#pragma once

#include "engine/core/Component.h"

namespace gui {

// Draws the label on its object only while its parent's image is drawn: a button whose image
// is switched off (the win page's next and chapter buttons) takes its caption with it.
class CaptionFollowsImage : public engine::Component {
  public:
    void LateUpdate() override;
};

}  // namespace gui
