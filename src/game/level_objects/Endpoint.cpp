#include "game/level_objects/Endpoint.h"

#include "engine/render/MeshRenderer.h"

namespace interaction {

void Endpoint::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->material();  // gives the renderer a copy of its own to recolour
        material = renderer->sharedMaterial();
    }
}

void Endpoint::OnTriggerEnter(engine::Collider& /*other*/) {
    ++count;
    if (!material)
        return;
    if (count == 1)
        originalColor = material->color;
    engine::HSV hsv = engine::math::RGBToHSV(material->color);
    engine::Color paler = engine::math::HSVToRGB(hsv.h, hsv.s - 0.3f, hsv.v);
    paler.a = material->color.a;
    material->color = paler;
}

void Endpoint::OnTriggerExit(engine::Collider& /*other*/) {
    --count;
    if (count <= 0 && material)
        material->color = originalColor;
}

}  // namespace interaction
