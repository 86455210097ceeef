#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gui {

// The splash that announces how many carroms are left: fades in over a dark band, holds, fades.
// It shows only over a level in play.
class StartSplash : public engine::Component {
  public:
    static constexpr float START_DELAY = 0.4f;

    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;

    // Shows "x" and count + 1, restarting any splash in progress.
    void Splash(int count);
    void ClearColor();
    engine::Routine Animate();

  private:
    // The splash's colours, or none while no level is in play.
    void Paint(const engine::Color& band, const engine::Color& front);
    void SetColors(const engine::Color& band, const engine::Color& front);
};

}  // namespace gui
