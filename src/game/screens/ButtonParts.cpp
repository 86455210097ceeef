/*
 * Helpers for filling in and animating buttons built from templates. SwitchPart and ShowLabel both
 * find their child through PartOf, which logs a missing one, and pass the failure on as false.
 * StartTransitions plays the animations found on an object, and ClearChildren empties a container.
 */
#include "game/screens/ButtonParts.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonTransition.h"
#include "game/screens/TextTransition.h"

namespace gui {

engine::GameObject* PartOf(engine::GameObject& button, const std::string& name) {
    engine::Transform& t = button.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // Only direct children are compared, and the first match wins if two share a name.
        if (t.GetChild(i).gameObject().name() == name)
            return &t.GetChild(i).gameObject();
    }
    engine::Log::Error("button " + button.name() + " has no \"" + name + "\"");
    return nullptr;
}

bool SwitchPart(engine::GameObject& button, const std::string& name, bool on) {
    engine::GameObject* part = PartOf(button, name);
    if (part)
        part->SetActive(on);
    return part != nullptr;
}

bool ShowLabel(engine::GameObject& button, const std::string& name, const std::string& text) {
    engine::GameObject* part = PartOf(button, name);
    engine::Text* label = part ? part->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        // PartOf has already logged a missing part, so only a missing Text is reported here.
        if (part)
            engine::Log::Error("\"" + name + "\" of button " + button.name() + " has no Text");
        return false;
    }
    part->SetActive(true);
    label->SetText(text);
    return true;
}

bool StartTransitions(engine::GameObject& object, bool arrive, bool required) {
    // This comes before the check for a ButtonTransition, so a hidden object passes even when
    // `required` is set.
    if (!object.activeInHierarchy())
        return true;  // a part the button does not show now has nothing to animate
    ButtonTransition* button = object.GetComponent<ButtonTransition>();
    if (!button && required) {
        engine::Log::Error("button " + object.name() + " has no ButtonTransition");
        return false;
    }
    if (button)
        arrive ? button->Show() : button->Hide();
    if (TextTransition* text = object.GetComponent<TextTransition>())
        arrive ? text->Show() : text->Hide();
    return true;
}

void ClearChildren(engine::Transform& container) {
    // The children are listed first because destroying them while walking by index could shift the
    // rest and skip some.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < container.childCount(); ++i)
        children.push_back(&container.GetChild(i).gameObject());
    for (engine::GameObject* child : children) {
        child->SetActive(false);
        child->scene().Destroy(*child);
    }
}

}  // namespace gui
