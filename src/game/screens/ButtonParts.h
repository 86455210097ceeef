#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace gui {

// The direct child of a built button that the builders switch on and off, found by name;
// nullptr, with an error naming the button, when the template lacks it.
engine::GameObject* PartOf(engine::GameObject& button, const std::string& name);
// Switches the part on or off; false when it is missing.
bool SwitchPart(engine::GameObject& button, const std::string& name, bool on);
// Switches the label part on and sets its text; false when it is missing or holds no Text.
bool ShowLabel(engine::GameObject& button, const std::string& name, const std::string& text);
// Starts the arrival (or the leaving) of the ButtonTransition and TextTransition on `object`.
// False when the object has no ButtonTransition and `required` says it must.
bool StartTransitions(engine::GameObject& object, bool arrive, bool required);
// Destroys every child of `container`, switching each off first so it is gone from this
// frame's drawing already.
void ClearChildren(engine::Transform& container);

}  // namespace gui
