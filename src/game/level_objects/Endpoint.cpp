#include "game/level_objects/Endpoint.h"

#include "engine/render/MeshRenderer.h"

namespace interaction {

void Endpoint::Awake() {
    renderer = GetComponent<engine::MeshRenderer>();
}

void Endpoint::OnTriggerEnter(engine::Collider& /*other*/) {
    ++count;
    if (!renderer)
        return;
    engine::Material& material = renderer->material();
    if (count == 1)
        originalColor = material.color;
    engine::HSV hsv = engine::math::RGBToHSV(material.color);
    engine::Color paler = engine::math::HSVToRGB(hsv.h, hsv.s - 0.3f, hsv.v);
    paler.a = material.color.a;
    material.color = paler;
}

void Endpoint::OnTriggerExit(engine::Collider& /*other*/) {
    --count;
    if (count <= 0 && renderer)
        renderer->material().color = originalColor;
}

}  // namespace interaction
