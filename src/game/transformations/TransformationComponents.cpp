#include "game/transformations/TransformationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/transformations/Expanding.h"
#include "game/transformations/Fading.h"
#include "game/transformations/Moving.h"
#include "game/transformations/Spinning.h"

namespace transformation {

namespace {

// The fields every kind shares (the run-time ones, locked and the step with its time, are not
// authored), and the switches an authored button may call.
template <class T>
engine::ComponentTypeBuilder<T>& Common(engine::ComponentTypeBuilder<T>& type) {
    return type.Field("startDelay", &T::startDelay)
        .Field("requireKey", &T::requireKey)
        .Field("loop", &T::loop)
        .Method("Toggle", &T::Toggle)
        .Method("Lock", &T::Lock)
        .Method("Unlock", &T::Unlock);
}

}  // namespace

void RegisterTransformationComponents(engine::ComponentRegistry& registry) {
    auto moving = registry.Register<Moving>("Moving");
    Common(moving).Field("moveSequence", &Moving::moveSequence);
    auto spinning = registry.Register<Spinning>("Spinning");
    Common(spinning).Field("spinSequence", &Spinning::spinSequence);
    auto fading = registry.Register<Fading>("Fading");
    Common(fading).Field("opaque", &Fading::opaque).Field("fadeSequence", &Fading::fadeSequence);
    auto expanding = registry.Register<Expanding>("Expanding");
    Common(expanding).Field("expandSequence", &Expanding::expandSequence);
}

}  // namespace transformation
