#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// The engine's log. Every line goes to stderr (unless echo is off) and is kept in memory, so
// the headless runner can dump it and tests can assert an exact line.
class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines kept since the last Clear(), oldest first (at most MAX_KEPT; older ones drop out).
    static const std::vector<LogLine>& Lines();
    static bool Contains(LogLevel level, std::string_view text);
    static void Clear();
    static void SetEcho(bool echoToStderr);

    static constexpr std::size_t MAX_KEPT = 100000;
};

}  // namespace engine
