/*
 * Describes the interface components to the component registry, so that data can create them by
 * name, fill in their fields and bind events to their methods. Each chain starts with the type's
 * name and adds its members. The strings are separate from the C++ names: renaming a member leaves
 * the data valid, while changing a string does not.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A Graphic member seen as a member of the derived type, for its field table.
template <class T, class V>
V T::*Own(V Graphic::*member) {
    // &Graphic::color has the type of a Graphic member even when written through Image. A pointer
    // to a base member converts implicitly to one of the derived type, which this return does
    // without a cast.
    return member;
}

}  // namespace

void RegisterUiComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("pixelsPerUnit", &Canvas::pixelsPerUnit)
        .Field("sortingOrder", &Canvas::sortingOrder);
    // The offsets are computed, so they go through accessors. On the default element, setting
    // offsetMin to 10 changes it by 60 from -50: sizeDelta becomes 40 and anchoredPosition 30,
    // with offsetMax still 50.
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
    // Disabling an image through SetEnabled also removes it from hit tests, since UiSystem lists
    // enabled graphics only.
    registry.Register<Image>("Image")
        .Field("color", Own<Image>(&Graphic::color))
        .Field("raycastTarget", Own<Image>(&Graphic::raycastTarget))
        .Field("shape", &Image::shape)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("thickness", &Image::thickness)
        .Method("SetEnabled", &Image::SetEnabled);
    registry.Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", Own<Text>(&Graphic::color))
        .Field("raycastTarget", Own<Text>(&Graphic::raycastTarget))
        .Field("alignment", &Text::alignment)
        .Field("wrapping", &Text::wrapping)
        .Field("bold", &Text::bold)
        .Method("SetText", &Text::SetText)
        .Method("SetEnabled", &Text::SetEnabled);
    // Press is the same method UiSystem calls when a touch ends on the button, so an event can
    // trigger it too.
    registry.Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("fadeDuration", &Button::fadeDuration)
        .Method("Press", &Button::Press)
        .Method("SetInteractable", &Button::SetInteractable);
    registry.Register<Gradient>("Gradient")
        .Field("color1", &Gradient::color1)
        .Field("color2", &Gradient::color2)
        .Field("direction", &Gradient::direction)
        .Method("SetEnabled", &Gradient::SetEnabled);
}

}  // namespace engine
