#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// AppDebug's run state, created and reset as a whole.
struct AppDebugState {
    bool development = false;  // set by the run's start-up (--dev)
    std::ostringstream sb;     // the line being put together
    std::map<int, std::function<void(const std::string&)>> logged;
    int nextListener = 0;
};

// The game's logging entry points. In a player's build they return at once and `Logged` is
// never raised; in a development run (a debug-mode scene, or one started with --dev) each line
// also goes to the engine's log and to every `Logged` subscriber, such as the on-screen panel.
class AppDebug {
  public:
    using Listener = std::function<void(const std::string&)>;
    using State = AppDebugState;
    static inline State state;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogDoneCall(std::string_view funcName);
    static void LogErrorCall(std::string_view funcName, std::string_view error);
    // Raises `Logged` again with the last line put together.
    static void OnLogChanged();

    // `Logged` add and remove: AddLogged returns the subscription to pass to RemoveLogged.
    static int AddLogged(Listener listener);
    static void RemoveLogged(int subscription);

    // A debug-mode scene (its game loader places the level itself) or a run started with --dev.
    static bool IsDevelopment();

  private:
    static void Emit(engine::LogLevel level, const std::string& text);
    static void Raise();
    // Lines may be logged from any thread; the subscriber list is shared with them.
    static inline std::mutex mutex_;
};
