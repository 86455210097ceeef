/*
 * Keeps enabled lights in their shared list, from which main() picks the earliest enabled one, or
 * null when there is none.
 */
#include "engine/render/Light.h"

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
    EnabledList<Light>::Remove(*this);
}

}  // namespace engine
