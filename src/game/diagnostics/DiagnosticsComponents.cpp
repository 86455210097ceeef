/*
 * Enters the diagnostics component types in the engine's registry, pairing each registered name
 * with a type or a member pointer.
 */
#include "game/diagnostics/DiagnosticsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/AppDebugLogger.h"
#include "game/diagnostics/DestroyWhenNotDevelopment.h"
#include "game/diagnostics/GhostTrails.h"
#include "game/diagnostics/KeyCodeInvoke.h"

namespace controller {

void RegisterDiagnosticsComponents(engine::ComponentRegistry& r) {
    using VantrelLib::Game::Debugging::AppDebugLogger;
    using VantrelLib::Game::Miscell::KeyCodeInvoke;
    // The names are plain strings, independent of the C++ identifiers: renaming a member does not
    // change its registered name. Registering TogglePanel as a method lets it be reached by that
    // name, as a key binding needs.
    r.Register<AppDebugLogger>("AppDebugLogger")
        .Field("logMaxCount", &AppDebugLogger::logMaxCount)
        .Field("txtLog", &AppDebugLogger::txtLog)
        .Method("Clear", &AppDebugLogger::Clear)
        .Method("DisplayTo", &AppDebugLogger::DisplayTo)
        .Method("TogglePanel", &AppDebugLogger::TogglePanel);
    r.Register<KeyCodeInvoke>("KeyCodeInvoke").Field("invokeList", &KeyCodeInvoke::invokeList);
    // It has no fields, because its presence on an object is all that counts.
    r.Register<DestroyWhenNotDevelopment>("DestroyWhenNotDevelopment");
    r.Register<GhostTrails>("GhostTrails")
        .Field("color", &GhostTrails::color)
        .Field("width", &GhostTrails::width);
}

}  // namespace controller
