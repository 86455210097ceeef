/*
 * Fades by driving the alpha of one material while the inherited timetable calls in: Show() sets
 * the opacity during a step's travel, and Arrive() switches the collider when the travel is over.
 * Opacity and solidity are separate state, so a reset or a restore has to set both. SetUp() finds
 * the two parts they act on.
 */
#include "game/transformations/Fading.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace transformation {

void Fading::FadeSequence::Describe(engine::FieldTable<FadeSequence>& fields) {
    fields.Field("opaque", &FadeSequence::opaque)
        .Field("time", &FadeSequence::time)
        .Field("delay", &FadeSequence::delay);
}

bool Fading::solid() const {
    const engine::BoxCollider* box = boxCollider.get();
    return box && box->enabled();
}

bool Fading::SetUp() {
    boxCollider = GetComponent<engine::BoxCollider>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!boxCollider || !renderer) {
        engine::Log::Error(gameObject().name() +
                           " fades without a box collider or a mesh renderer");
        return false;
    }
    renderer->material();  // its own copy from now on
    // Must follow the call above: taken earlier, this would be the material other objects share.
    material = renderer->sharedMaterial();
    ResetToOriginal();
    return true;
}

void Fading::Show(float fraction) {
    alpha = fraction >= 1 ? destination : engine::math::Lerp(starting, destination, fraction);
    SetOpacity(alpha);
}

float Fading::StepEnd(const float&, int step) const {
    return fadeSequence[Index(step)].opaque ? 1.0f : 0.0f;
}

// Work() comes here on every fixed step of the hold, so this has to stay harmless when repeated.
void Fading::Arrive(int step) {
    SetSolid(fadeSequence[Index(step)].opaque);
}

void Fading::ResetToOriginal() {
    SetSolid(opaque);
    alpha = opaque ? 1.0f : 0.0f;
    starting = alpha;
    SetOpacity(alpha);
}

TransformationData<float> Fading::Snapshot() {
    return TransformationData<float>(starting, destination, solid(), currentTime, currentSequence);
}

// The base shows the opacity again but does not call Arrive(), so the collider comes from the
// snapshot. Halfway through a fade out, that is alpha 0.5 and still solid.
void Fading::Restore(const TransformationData<float>& data) {
    SteppedTransformation<float>::Restore(data);
    if (ready())
        SetSolid(data.stat);
}

void Fading::SetSolid(bool on) {
    if (engine::BoxCollider* box = boxCollider.get())
        box->SetEnabled(on);
}

void Fading::SetOpacity(float value) {
    // Only the alpha: the palette's colour stays as it is.
    if (material)
        material->color.a = value;
}

}  // namespace transformation
