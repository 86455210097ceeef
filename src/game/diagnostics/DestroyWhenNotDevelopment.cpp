/*
 * Removes its object on waking unless AppDebug reports a development run, a check made once.
 */
#include "game/diagnostics/DestroyWhenNotDevelopment.h"

#include "engine/core/Scene.h"
#include "game/diagnostics/AppDebug.h"

namespace controller {

void DestroyWhenNotDevelopment::Awake() {
    if (!AppDebug::IsDevelopment())
        scene().Destroy(gameObject());
}

}  // namespace controller
