#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace player {

// The pull indicator's frame with its four arrows (children: right, down, left, up); the arrows
// along the shot light up and grow with it.
class IndicatorArrowController : public engine::Component {
  public:
    std::vector<engine::Handle<engine::RectTransform>> arrowRects;
    std::vector<engine::Handle<engine::Image>> arrowImages;
    engine::Handle<engine::RectTransform> selfRect;
    engine::Handle<engine::Image> selfImage;

    void Awake() override;
    // `position` relative to the screen centre, in canvas units.
    void Show(const engine::Vector3& position);
    void Refresh(const engine::Vector3& direction);
    void Hide();
};

}  // namespace player
