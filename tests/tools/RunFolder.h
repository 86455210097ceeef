#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

// Headless runs of the game through app::Run in a scratch folder, read back from their dumps.
class RunFolder {
  public:
    RunFolder() {
        std::filesystem::create_directories(dir_);
        engine::Log::SetEcho(false);
    }
    ~RunFolder() {
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(dir_);
    }

    std::string operator/(const std::string& name) const { return (dir_ / name).string(); }

    // Runs `options` with its dump written here; the dump, or null when the run failed.
    engine::Json Run(app::Options options) {
        options.headless = true;
        options.statePath = *this / "state.json";
        std::filesystem::remove(options.statePath);
        engine::Log::Clear();
        exitCode = app::Run(options);
        std::ifstream in(options.statePath);
        return in ? engine::Json::parse(in) : engine::Json();
    }

    int exitCode = 0;

  private:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("tools-run-" + std::to_string(::getpid()));
};
