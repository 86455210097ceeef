/*
 * Builds a template on trial beneath a temporary holder, lets a callback look at the result, then
 * destroys it and returns the errors.
 */
#include "game/diagnostics/DryBuild.h"

#include "engine/core/Scene.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"

namespace controller {

std::vector<engine::DataError> DryBuild(engine::Scene& scene, const engine::Template& tmpl,
                                        const DryBuildInspector& inspect) {
    engine::GameObject& holder = scene.CreateGameObject("DryBuild");
    // This must come before the build, or components would wake as they are attached.
    holder.SetActive(false);
    auto result = engine::TemplateBuilder(scene, engine::TemplateLibrary::Default())
                      .Build(tmpl, &holder.transform());
    if (result.ok() && inspect)
        inspect(result.roots);
    // The roots given to inspect are gone after this, so the callback must not keep them.
    scene.DestroyImmediate(holder);
    return result.errors;
}

}  // namespace controller
