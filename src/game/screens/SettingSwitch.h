#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/EventList.h"
#include "game/screens/Setting.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace gui {

// A switch of the settings page. It shows the setting's state as the settings manager holds it
// (knob side, track colour, "ON"/"OFF"), and a press runs turnOn or turnOff, authored calls to
// the manager's setters.
class SettingSwitch : public engine::Component {
  public:
    Setting setting = Setting::Sound;
    engine::EventList turnOn;
    engine::EventList turnOff;
    engine::Handle<engine::RectTransform> knob;
    engine::Handle<engine::Image> track;
    engine::Handle<engine::Text> stateLabel;
    float knobTravel = 40.0f;  // the knob's distance from the track's centre
    engine::Color onColor{0.30f, 0.78f, 0.47f, 1};
    engine::Color offColor{0.45f, 0.50f, 0.58f, 1};

    void Toggle();
    void LateUpdate() override;
    // Shows the setting's state on the knob, the track and the label.
    void Refresh();

  private:
    std::optional<bool> shown_;  // the state last shown
};

}  // namespace gui
