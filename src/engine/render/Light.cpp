/*
 * Keeps the enabled lights in a shared list, filled and emptied by OnEnable and OnDisable, whose
 * front is the main light.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"

namespace engine {

Light* Light::main() {
    const auto& lights = EnabledList<Light>::Items();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    EnabledList<Light>::Add(*this);
}

void Light::OnDisable() {
    // A light enabled again rejoins at the back.
    EnabledList<Light>::Remove(*this);
}

Vector3 Light::ToLight(const Light* light) {
    return light ? -light->transform().forward() : math::Normalized(Vector3(-0.35f, 0.85f, -0.4f));
}

}  // namespace engine
