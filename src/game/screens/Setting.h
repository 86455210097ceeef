#pragma once

#include <string_view>
#include <utility>

#include "engine/data/FieldCodec.h"

namespace gui {

// The player's switches that the settings page shows.
enum class Setting { Sound, Vibration, ReducedMotion, ShapeCues, LeftHanded, GhostTrails };

// Whether the switch is on now; false without a settings manager in the scene.
bool IsOn(Setting setting);

}  // namespace gui

template <>
struct engine::EnumNames<gui::Setting> {
    static constexpr std::pair<std::string_view, gui::Setting> values[] = {
        {"Sound", gui::Setting::Sound},
        {"Vibration", gui::Setting::Vibration},
        {"ReducedMotion", gui::Setting::ReducedMotion},
        {"ShapeCues", gui::Setting::ShapeCues},
        {"LeftHanded", gui::Setting::LeftHanded},
        {"GhostTrails", gui::Setting::GhostTrails}};
};
