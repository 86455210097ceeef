#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shared/GameEnums.h"

namespace app {

// A level of the main catalogue as the command line names it: "Beta/2" is Beta's second level.
struct LevelId {
    Chapter chapter = Chapter::Alpha;
    int number = 1;  // from 1
    std::string Name() const;
};
// "CHAPTER/N" with a chapter's name and N from 1; nothing when the text is not one.
std::optional<LevelId> ParseLevelId(const std::string& text);

// `flickboard solve`: the search's options.
struct SolveOptions {
    LevelId level;
    int stars = 3;         // stop once a solution reaches this many
    double budget = 60.0;  // seconds of search at most
    int jobs = 0;          // worker processes; 0: one per core
    std::string outPath;   // default: data/solutions/<Chapter>/<N>.json
    // `--survey`: a grid of first flicks instead of a search; its JSON goes to outPath.
    bool survey = false;
    float directionsStep = 1.5f;  // degrees
    float pullsStep = 32.0f;      // reference pixels
    std::string picturePath;      // the grid as a PNG, coloured by stars
};

enum class Command { Play, Lint, Solve };

// What the player or a script asked for on the command line.
struct Options {
    Command command = Command::Play;
    std::vector<std::string> lintFiles;  // `flickboard lint`: none means all of data/
    SolveOptions solve;
    bool dev = false;              // a development run: the log panel and marked objects stay
    std::optional<LevelId> level;  // play this level of main.json at once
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

// The exit code of every command-line fault: an unknown option, a value the game cannot use.
inline constexpr int USAGE_ERROR = 2;

// Parses argv. Returns the exit code to stop with (0 after --help, USAGE_ERROR on a fault), or
// nothing when the game should run.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
