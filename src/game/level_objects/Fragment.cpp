/*
 * Fades an object by its age and switches it off once the age passes its lifetime. Restart resets
 * only the age, so whoever restarts a finished fragment must also switch its object on.
 */
#include "game/level_objects/Fragment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace interaction {

void Fragment::TakeMaterial() {
    if (material)
        return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->material();  // gives the renderer a copy of its own to fade
        material = renderer->sharedMaterial();
    }
}

void Fragment::Start() {
    TakeMaterial();
}

void Fragment::Update() {
    currentTime += engine::Time::deltaTime;
    if (material) {
        // A lifetime of zero counts as fully faded, which avoids dividing by zero.
        float fraction = time > 0.0f ? currentTime / time : 1.0f;
        material->color =
            engine::math::Lerp(engine::Color::White(), engine::Color(0, 0, 0, 0), fraction);
    }
    if (currentTime > time)
        gameObject().SetActive(false);
}

}  // namespace interaction
