/*
 * Tells the component registry about keys, buttons, blowers, polars and their helper parts,
 * pairing each name with a member or method. Blowers and polars first pass through Switched, which
 * adds the fields and methods they inherit from the shared timetable, and then add their own.
 * State that the components work out while running is left unregistered.
 */
#include "game/level_objects/SwitchComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/level_objects/Blower.h"
#include "game/level_objects/BlowerBlade.h"
#include "game/level_objects/ElectricLine.h"
#include "game/level_objects/KeyUnlockEvent.h"
#include "game/level_objects/Polar.h"
#include "game/level_objects/TriggerButton.h"
#include "game/level_objects/TriggerButtonClick.h"
#include "game/level_objects/TriggerButtonCollide.h"
#include "game/level_objects/WindArea.h"

namespace interaction {

namespace {

// The timetable's authored fields and the switches, shared by blowers and polars.
template <class T>
engine::ComponentTypeBuilder<T>& Switched(engine::ComponentTypeBuilder<T>& type) {
    // Only the authored settings are listed. The lock, the current entry, the elapsed time and the
    // starting switch stay out, since StartSwitch and Work manage them. Returning the builder lets
    // the caller go on chaining.
    return type.Field("startDelay", &T::startDelay)
        .Field("triggered", &T::triggered)
        .Field("loop", &T::loop)
        .Field("requireKey", &T::requireKey)
        .Method("Toggle", &T::Toggle)
        .Method("Lock", &T::Lock)
        .Method("Unlock", &T::Unlock);
}

}  // namespace

void RegisterSwitchComponents(engine::ComponentRegistry& r) {
    r.Register<KeyUnlockEvent>("KeyUnlockEvent")
        .Field("triggerObjects", &KeyUnlockEvent::triggerObjects)
        .Field("triggerableAction", &KeyUnlockEvent::triggerableAction)
        .Method("Lock", &KeyUnlockEvent::Lock)
        .Method("Unlock", &KeyUnlockEvent::Unlock)
        .Method("Toggle", &KeyUnlockEvent::Toggle);
    // ChangeColor and Action are registered beside the three switches, so they can be called by
    // name too.
    r.Register<TriggerButton>("TriggerButton")
        .Field("canClick", &TriggerButton::canClick)
        .Field("canHit", &TriggerButton::canHit)
        .Field("buttonMesh", &TriggerButton::buttonMesh)
        .Field("triggerObjects", &TriggerButton::triggerObjects)
        .Field("triggerableAction", &TriggerButton::triggerableAction)
        .Method("Action", &TriggerButton::Action)
        .Method("Toggle", &TriggerButton::Toggle)
        .Method("Lock", &TriggerButton::Lock)
        .Method("Unlock", &TriggerButton::Unlock)
        .Method("ChangeColor", &TriggerButton::ChangeColor);
    // The click and collide parts each hold a reference to a button rather than settings of their
    // own.
    r.Register<TriggerButtonClick>("TriggerButtonClick")
        .Field("triggerButton", &TriggerButtonClick::triggerButton)
        .Method("ClickAction", &TriggerButtonClick::ClickAction);
    r.Register<TriggerButtonCollide>("TriggerButtonCollide")
        .Field("triggerButton", &TriggerButtonCollide::triggerButton);

    // The builder needs a name because Switched takes it by non-const reference, which cannot bind
    // to a temporary.
    auto blower = r.Register<Blower>("Blower");
    Switched(blower)
        .Field("windArea", &Blower::windArea)
        .Field("blowerSequence", &Blower::blowerSequence)
        .Method("Setup", &Blower::Setup);
    r.Register<WindArea>("WindArea").Field("power", &WindArea::power);
    r.Register<BlowerBlade>("BlowerBlade")
        .Field("speed", &BlowerBlade::speed)
        .Field("angle", &BlowerBlade::angle);

    auto polar = r.Register<Polar>("Polar");
    // The parent list, the spawned lines and the last position are not fields, because Polar fills
    // them in as it starts.
    Switched(polar)
        .Field("childPolar", &Polar::childPolar)
        .Field("electricLine", &Polar::electricLine)
        .Field("polarSequence", &Polar::polarSequence)
        .Method("Trigger", &Polar::Trigger);
    // There is nothing to author here: the end points come from the polar through UpdateElectric,
    // and the renderer is found in Awake.
    r.Register<ElectricLine>("ElectricLine");
}

}  // namespace interaction
