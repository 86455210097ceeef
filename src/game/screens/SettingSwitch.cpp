#include "game/screens/SettingSwitch.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gui {

void SettingSwitch::Toggle() {
    (IsOn(setting) ? turnOff : turnOn).Invoke();
    Refresh();
}

// A switch waits on its page all game long: it changes only when the setting does.
void SettingSwitch::LateUpdate() {
    if (shown_ != IsOn(setting))
        Refresh();
}

void SettingSwitch::Refresh() {
    bool on = IsOn(setting);
    shown_ = on;
    if (engine::RectTransform* k = knob.get())
        k->anchoredPosition.x = on ? knobTravel : -knobTravel;
    if (engine::Image* t = track.get())
        t->color = on ? onColor : offColor;
    if (engine::Text* label = stateLabel.get())
        label->SetText(on ? "ON" : "OFF");
}

}  // namespace gui
