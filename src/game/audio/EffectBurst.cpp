/*
 * Emits a burst of particles once, then drives the object's scale and its mesh's alpha from a
 * single progress fraction. Start records the original scale and alpha and shows the first step;
 * Update advances the fraction until the duration is used up, then leaves the object alone.
 */
#include "game/audio/EffectBurst.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace controller {

void EffectBurst::Start() {
    if (auto* particles = GetComponent<engine::ParticleSystem>(); particles && count > 0)
        particles->Emit(count);
    // Both base values must be read before Apply first writes, since each step is computed from
    // them and not from the previous frame.
    baseScale_ = transform().localScale();
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        baseAlpha_ = renderer->material().color.a;
    if (duration > 0.0f)
        Apply(0.0f);
}

void EffectBurst::Update() {
    if (duration <= 0.0f || elapsed_ >= duration)
        return;
    elapsed_ += engine::Time::deltaTime;
    // A long last frame can overshoot the duration; the cap makes it end exactly at endScale with
    // an alpha of 0.
    Apply(std::min(elapsed_ / duration, 1.0f));
}

// Eases out: quick at first, settling at the end, as a ripple spreads.
void EffectBurst::Apply(float fraction) {
    // Halfway through, eased is 0.75, so a scale growing from 1 to 3 has reached 2.5 while the
    // alpha, which is not eased, is at half.
    const float eased = 1.0f - (1.0f - fraction) * (1.0f - fraction);
    transform().SetLocalScale(baseScale_ * (startScale + (endScale - startScale) * eased));
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->material().color.a = baseAlpha_ * (1.0f - fraction);
}

}  // namespace controller
