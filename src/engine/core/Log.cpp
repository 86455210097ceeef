/*
 * Keeps recent log lines in memory and, while echo is on, also prints them to standard error
 * through spdlog. Info, Warning and Error all go through Write, which stores the line before it
 * looks at the echo flag, so Lines and Contains work with echo off too.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
    std::shared_ptr<spdlog::logger> logger = [] {
        auto logger = spdlog::stderr_color_mt("flickboard");
        logger->set_pattern("[%^%l%$] %v");
        return logger;
    }();
};

LogState& State() {
    // Built on first use, so logging works even during static initialisation, and the named spdlog
    // logger is registered just once.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.lines.size() >= MAX_KEPT) {
        // Drops the oldest tenth at once, so that a full log does not shift all its lines on every
        // write.
        state.lines.erase(state.lines.begin(), state.lines.begin() + MAX_KEPT / 10);
    }
    state.lines.push_back({level, std::string(text)});
    if (!state.echo)
        return;
    switch (level) {
        case LogLevel::Info:
            // The text is passed as an argument, not as the pattern, so braces in it are printed
            // as they are.
            state.logger->info("{}", text);
            break;
        case LogLevel::Warning:
            state.logger->warn("{}", text);
            break;
        case LogLevel::Error:
            state.logger->error("{}", text);
            break;
    }
}

const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}

bool Log::Contains(LogLevel level, std::string_view text) {
    const auto& lines = State().lines;
    // Matches the whole text and the exact level; part of a line is not enough.
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text == text;
    });
}

void Log::Clear() {
    State().lines.clear();
}

void Log::SetEcho(bool echoToStderr) {
    State().echo = echoToStderr;
}

}  // namespace engine
