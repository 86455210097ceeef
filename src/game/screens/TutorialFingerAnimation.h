#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace gui {

// A finger that shows the flick over and over: press, pull down, lift. Touching with two
// fingers ends the loop after the cycle under way.
class TutorialFingerAnimation : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Image> image;
    engine::Vector2 originalMaxOffset{0, 0};
    engine::Vector2 originalMinOffset{0, 0};
    bool continueAnimation = true;

    void Start() override;
    void Update() override;
    engine::Routine Animation();

  protected:
    // Takes the rectangle and image and records the corner offsets the gesture starts from.
    void Capture();
    // The finger at the gesture's start: in place, opaque, at its own size.
    void Restore();
    // One flick and the pause after it.
    engine::Routine Cycle();

  private:
    void SetScale(float s);
    void SetDrop(float down);
};

}  // namespace gui
