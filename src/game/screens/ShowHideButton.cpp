/*
 * Moves a button and a list of other elements between a hidden and a shown pose. Start records the
 * pose each element has at that time as its hidden one, so it has to run before the first Toggle.
 * Toggle then starts one Move routine per element, each with its own duration, and the flag
 * triggered says which pose comes next. Elements are held through handles and looked up again at
 * each step.
 */
#include "game/screens/ShowHideButton.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/TimedLoop.h"

namespace gui {

namespace {

UiPose PoseOf(const engine::RectTransform& rect) {
    const engine::Transform& t = rect.transform();
    return {
        {rect.anchoredPosition.x, rect.anchoredPosition.y, 0}, t.localRotation(), t.localScale()};
}

// The shown rotation is authored as Euler angles, while poses are blended as quaternions, so it is
// converted here.
UiPose Shown(const engine::Vector3& position, const engine::Vector3& rotation,
             const engine::Vector3& scale) {
    return {position, engine::math::Euler(rotation), scale};
}

// From the element's pose now to `to` over `time` seconds of game time; no step at all when
// the time is not positive.
engine::Routine Move(engine::Handle<engine::RectTransform> rect, UiPose to, float time) {
    engine::RectTransform* r = rect.get();
    if (!r || time <= 0.0f)
        co_return;
    // The start is the present pose, not the recorded one, so a reversed motion does not jump. An
    // element stopped at x = 40 on its way from 0 to 100 goes back from 40, is at 20 when f is
    // 0.5, and still takes the full time.
    UiPose from = PoseOf(*r);
    // By reference: the parameter lives in this frame while the loop runs (and g++ 12 destroys
    // a coroutine's lambda temporaries twice when they own anything).
    co_await TimedLoop(time, false, [&rect, from, to](float f) {
        // The element may disappear during the motion, so the handle is checked at each step.
        engine::RectTransform* target = rect.get();
        if (!target)
            return;
        engine::Vector3 p = engine::math::Lerp(from.position, to.position, f);
        target->anchoredPosition = {p.x, p.y};
        engine::Transform& t = target->transform();
        t.SetLocalRotation(engine::math::Nlerp(from.rotation, to.rotation, f));
        t.SetLocalScale(engine::math::Lerp(from.scale, to.scale, f));
    });
}

}  // namespace

void ShowHideObject::Record() {
    engine::GameObject* object = element.get();
    // Without an element or a RectTransform the handle stays empty, and Move then ends at once.
    rectTransform = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (engine::RectTransform* rect = rectTransform.get())
        starting = PoseOf(*rect);
}

engine::Routine ShowHideObject::Show() const {
    return Move(rectTransform, Shown(position, rotation, scale), time);
}

engine::Routine ShowHideObject::Hide() const {
    return Move(rectTransform, starting, time);
}

void ShowHideObject::Describe(engine::FieldTable<ShowHideObject>& fields) {
    fields.Field("element", &ShowHideObject::element)
        .Field("position", &ShowHideObject::position)
        .Field("rotation", &ShowHideObject::rotation)
        .Field("scale", &ShowHideObject::scale)
        .Field("time", &ShowHideObject::time);
}

void ShowHideButton::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
    if (engine::RectTransform* rect = rectTransform.get())
        starting = PoseOf(*rect);
    for (ShowHideObject& object : showHideList)
        object.Record();
}

engine::Routine ShowHideButton::Show() const {
    return Move(rectTransform, Shown(position, rotation, scale), time);
}

engine::Routine ShowHideButton::Hide() const {
    return Move(rectTransform, starting, time);
}

void ShowHideButton::Toggle() {
    // Stops the earlier motions first, or two loops would write to the same element. The routines
    // of the listed elements also run on this component, so this covers them.
    StopAllCoroutines();
    StartCoroutine(triggered ? Hide() : Show());
    for (const ShowHideObject& object : showHideList)
        StartCoroutine(triggered ? object.Hide() : object.Show());
    // Flipped only after the loop, so the button and its list go the same way.
    triggered = !triggered;
}

}  // namespace gui
