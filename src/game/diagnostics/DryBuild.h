#pragma once

#include <functional>
#include <vector>

#include "engine/data/DataError.h"

namespace engine {
class GameObject;
class Scene;
class Template;
}  // namespace engine

namespace controller {

// Builds a template in `scene` under an inactive holder, so that not one component wakes, and
// removes it again: every fault the real build would report (unknown templates, components,
// fields and references, wrong types), with nothing run. When it builds, `inspect` sees the
// built roots (a scene's objects, or a template's one root) before they go.
using DryBuildInspector = std::function<void(const std::vector<engine::GameObject*>& roots)>;
std::vector<engine::DataError> DryBuild(engine::Scene& scene, const engine::Template& tmpl,
                                        const DryBuildInspector& inspect = {});

}  // namespace controller
