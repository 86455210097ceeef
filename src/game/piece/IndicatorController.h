#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace player {

class IndicatorArrowController;

// The on-screen pull indicator: the arrow frame where the finger went down and a knob that
// follows the finger up to the full-pull distance. Its rectangles are anchored at the centre
// of their canvas; screen pixels are turned into canvas units so it sits under the finger on
// any screen.
class IndicatorController : public engine::Component {
  public:
    engine::Handle<IndicatorArrowController> indicator;
    engine::Handle<engine::GameObject> indicatorInner;
    engine::Handle<engine::Image> indicatorInnerImage;
    engine::Handle<engine::RectTransform> indicatorInnerRect;
    engine::Vector2 offsetMax{0, 0};
    engine::Vector2 offsetMin{0, 0};
    engine::Vector3 resolutionOffset{0, 0, 0};

    void Awake() override;
    void Show(const engine::Vector3& position);
    void Refresh(float distance, const engine::Vector3& direction);
    void Hide();

  private:
    float CanvasUnitsPerPixel() const;
};

}  // namespace player
