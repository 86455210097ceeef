/*
 * Funnels the game's log calls into Emit, which writes to the engine's log, puts the display line
 * together in a shared stream and hands it to each subscriber. The public calls differ only in
 * level and in how they word the text. Outside a development run Emit returns before doing any of
 * this. One mutex guards the stream and the subscriber list.
 */
#include "game/diagnostics/AppDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/game_flow/GameLoader.h"

namespace {

bool DebugModeScene() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene)
        return false;
    // Called while a scene is brought to life, before every game loader has woken: look at
    // the authored flag itself.
    for (engine::GameObject* root : scene->roots()) {
        auto* loader = root->GetComponentInChildren<controller::GameLoader>(true);
        if (loader && loader->isDebug)
            return true;
    }
    return false;
}

}  // namespace

bool AppDebug::IsDevelopment() {
    // The flag is tested first, so the walk through the scene's objects happens only in runs where
    // it is unset.
    return state.development || DebugModeScene();
}

void AppDebug::Log(std::string_view text) {
    Emit(engine::LogLevel::Info, std::string(text));
}

void AppDebug::LogWarning(std::string_view text) {
    Emit(engine::LogLevel::Warning, std::string(text));
}

void AppDebug::LogError(std::string_view text) {
    Emit(engine::LogLevel::Error, std::string(text));
}

void AppDebug::LogDoneCall(std::string_view funcName) {
    Emit(engine::LogLevel::Info, std::string(funcName) + " done");
}

void AppDebug::LogErrorCall(std::string_view funcName, std::string_view error) {
    Emit(engine::LogLevel::Error, std::string(funcName) + ": " + std::string(error));
}

void AppDebug::Emit(engine::LogLevel level, const std::string& text) {
    if (!IsDevelopment())
        return;
    engine::Log::Write(level, text);
    // Taken after the engine's log has been written, so the lock covers just the shared stream and
    // the subscribers.
    std::lock_guard lock(mutex_);
    // The panel marks what is not plain information, as the engine's own log does.
    state.sb.str("");
    if (level != engine::LogLevel::Info)
        state.sb << engine::LogLevelName(level) << ": ";
    state.sb << text;
    Raise();
}

void AppDebug::OnLogChanged() {
    if (!IsDevelopment())
        return;
    std::lock_guard lock(mutex_);
    // The stream is empty until a first line has been put together, and then there is nothing to
    // repeat.
    if (!state.sb.str().empty())
        Raise();
}

int AppDebug::AddLogged(Listener listener) {
    std::lock_guard lock(mutex_);
    // Ids only count up and are not handed out again after a removal, so an old subscription
    // cannot remove a newer listener.
    int id = state.nextListener++;
    state.logged.emplace(id, std::move(listener));
    return id;
}

void AppDebug::RemoveLogged(int subscription) {
    std::lock_guard lock(mutex_);
    state.logged.erase(subscription);
}

// The caller must hold mutex_. Listeners run under that lock, and a std::mutex cannot be taken
// twice by one thread, so a listener must not log through AppDebug or add or remove subscriptions.
void AppDebug::Raise() {
    std::string line = state.sb.str();
    for (auto& [id, listener] : state.logged)
        listener(line);
}
