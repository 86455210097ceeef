#pragma once

#include <optional>
#include <string>

namespace app {

// What the player or a script asked for on the command line.
struct Options {
    std::string scene;
    bool headless = false;
    std::optional<int> frames;
    float dt = 1.0f / 60.0f;
    unsigned long long seed = 1;
    std::string dataDir;
    std::string statePath;
    std::string prefsPath;
    std::string adsOutcome = "watched";  // what becomes of advertisements when headless
    std::string recordPath;
    std::string replayPath;
    std::string inputPath;  // an input script (or a recording) played headless
    int width = 540;        // window or offscreen frame, pixels
    int height = 960;
    std::string screenshotPath;  // PNG of the last drawn frame
};

// Parses argv. Returns the exit code to stop with (0 after --help, 2 on a usage error), or
// nothing when the game should run.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
