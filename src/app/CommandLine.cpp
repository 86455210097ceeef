/*
 * Turns the program's arguments into the caller's Options and tells the caller whether to go on or
 * to end with an exit code. CLI11 does the splitting; the helpers here check the text of sizes,
 * seconds, steps, counts and level names, and answer a bad value with a message saying what was
 * wanted. Options are bound by reference, so values already in the struct stay where no argument
 * replaces them. Callbacks run inside the parse, so whatever they capture must live until it ends.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/data/FieldCodec.h"

namespace app {

namespace {

// A whole positive decimal number and nothing else: no sign, spaces or trailing characters.
bool ReadPixels(std::string_view text, int& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    // from_chars takes a pair of pointers, so a slice of a longer string needs no copy or
    // terminator. A number too large for int comes back as an error, not wrapped.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // "12x" stops at the x, short of the end, and is refused, but 12 is already in `out`: callers
    // must go by the result, not by `out`.
    return error == std::errc{} && end == text.data() + text.size() && out > 0;
}

bool ReadSize(const std::string& size, int& width, int& height) {
    // Splits at the first x only: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
    // for the height, which ReadPixels refuses.
    std::size_t x = size.find('x');
    return x != std::string::npos && ReadPixels(std::string_view(size).substr(0, x), width) &&
           ReadPixels(std::string_view(size).substr(x + 1), height);
}

// CLI11's own number checks name the limits of a double, 300 digits long, and let NaN through:
// these say what was wanted.
CLI::Validator PositiveSeconds() {
    // A CLI11 validator accepts by returning an empty string; any other text is the error shown.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod leaves `end` at the start when it read nothing and short of the terminator
            // when something follows, so "" and "2s" both fail.
            const bool whole = end != text.c_str() && *end == '\0';
            // Within a float's range: --dt is read into one.
            const bool fits = value <= static_cast<double>(std::numeric_limits<float>::max());
            // NaN fails here because each comparison with it is false; "inf" passes `value > 0`
            // and is stopped by `fits`.
            return whole && value > 0 && fits
                       ? ""
                       : "expected a positive number of seconds, got " + text;
        },
        "POSITIVE");
}

// A grid's step: more than nothing and at most `most` (of a circle, or of a full pull).
CLI::Validator StepUpTo(double most) {
    return CLI::Validator(
        [most](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            const bool whole = end != text.c_str() && *end == '\0';
            // The upper bound is included: with `most` at 360, 360 passes and 360.5 does not. The
            // bound also keeps out infinity.
            return whole && value > 0 && value <= most
                       ? ""
                       : "expected a step above 0 and at most " + std::to_string(int(most)) +
                             ", got " + text;
        },
        "STEP");
}

CLI::Validator WholeFrom(int least) {
    return CLI::Validator(
        [least](std::string& text) -> std::string {
            int value = 0;
            const char* last = text.data() + text.size();
            auto [end, error] = std::from_chars(text.data(), last, value);
            // "-1" parses as a number and then falls to the test against `least`; "1.5" stops at
            // the point and fails as not whole.
            return error == std::errc{} && end == last && value >= least
                       ? ""
                       : "expected a whole number from " + std::to_string(least) + ", got " + text;
        },
        "INT");
}

}  // namespace

// Writes the CHAPTER/N form that ParseLevelId splits.
std::string LevelId::Name() const {
    return std::string(engine::EnumName(chapter)) + "/" + std::to_string(number);
}

// Checks only the form: a known chapter name and a positive number. Whether the catalogue holds
// such a level is not looked up here.
std::optional<LevelId> ParseLevelId(const std::string& text) {
    std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    LevelId id;
    bool named = false;
    // The name must match exactly, case included: "alpha/1" is not "Alpha/1".
    for (const auto& [name, value] : engine::EnumNames<Chapter>::values) {
        if (name == std::string_view(text).substr(0, slash)) {
            id.chapter = value;
            named = true;
        }
    }
    // All that follows the first slash must be the number, so "Alpha/1/2" is refused.
    if (!named || !ReadPixels(std::string_view(text).substr(slash + 1), id.number))
        return std::nullopt;
    return id;
}

// No value means the run goes on; a value is the exit code to end with, and 0 is one of them, as
// after --help. After a failure `options` may be partly filled.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli{"Flickboard: flick the carrom across the board."};
    if (options.scene.empty())
        options.scene = "scenes/main";  // with no scene named, the game itself
    cli.add_option("--scene", options.scene,
                   "Scene file to play (a path or a name under data/; default: the game, "
                   "scenes/main)");
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed time step");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(WholeFrom(0));
    // NaN would freeze game time.
    cli.add_option("--dt", options.dt, "Seconds per frame when headless (default 1/60)")
        ->check(PositiveSeconds());
    cli.add_option("--seed", options.seed, "Seed of the game's random stream");
    cli.add_option("--data", options.dataDir,
                   "Folder of the game's data (scenes, templates, levels)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--state", options.statePath, "Write a JSON state dump here when the run ends");
    cli.add_option("--prefs", options.prefsPath,
                   "Preference file to use (default: in the user's data folder; headless: none)");
    cli.add_option("--record", options.recordPath,
                   "Record every frame's input and time step to this JSON file");
    CLI::Option* input =
        cli.add_option("--input", options.inputPath,
                       "Play an input script ({\"steps\": [...]}) or a recording, headless");
    cli.add_option("--replay", options.replayPath,
                   "Play a recorded input file back, frame by frame with its time steps")
        ->excludes(input);  // one input source: neither may be dropped without a word
    cli.add_option("--screenshot", options.screenshotPath,
                   "Write the last drawn frame here as a PNG (drawn offscreen when headless)");
    cli.add_option_function<std::string>(
        "--size",
        [&options](const std::string& size) {
            if (!ReadSize(size, options.width, options.height))
                throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, got " + size);
        },
        "Frame size in pixels, WIDTHxHEIGHT (default 540x960)");
    cli.add_option("--ads", options.adsOutcome,
                   "Headless: what becomes of each advertisement (default watched)")
        ->check(CLI::IsMember({"watched", "closed-early", "no-fill", "load-error"}));
    cli.add_flag("--dev", options.dev,
                 "Development run: AppDebug logs to the on-screen panel, development-only "
                 "objects stay, level files reload when saved");
    // Makes the reader for a level option. `out` is itself a reference, so the inner function
    // holds the caller's optional and not this call's parameter; `option` is copied as a pointer
    // and must outlast the parse, as the literals passed do.
    auto readLevel = [](std::optional<LevelId>& out, const char* option) {
        return [&out, option](const std::string& text) {
            out = ParseLevelId(text);
            if (!out)
                throw CLI::ValidationError(option, "expected CHAPTER/N (Alpha/1), got " + text);
        };
    };
    cli.add_option_function<std::string>(
        "--level", readLevel(options.level, "--level"),
        "Play this level of the main catalogue at once (CHAPTER/N: Alpha/1 ... Theta/N)");

    CLI::App* lint = cli.add_subcommand(
        "lint", "Check scenes and levels without running them (no file: all of data/)");
    lint->add_option("files", options.lintFiles, "Scene or level files");
    // Runs only when the subcommand was given; otherwise `command` keeps the value it came with.
    lint->callback([&options] { options.command = Command::Lint; });

    CLI::App* solve = cli.add_subcommand(
        "solve",
        "Search flicks that win a level of the main catalogue; write the best as a script");
    // readLevel fills an optional, while options.solve.level takes a plain LevelId, so the value
    // waits here until the callback copies it.
    std::optional<LevelId> solveLevel;  // read during parse, below
    solve->add_option_function<std::string>("level", readLevel(solveLevel, "level"), "CHAPTER/N")
        ->required();
    solve->add_option("--stars", options.solve.stars, "Stars to reach (default 3)")
        ->check(CLI::Range(1, 3));
    solve->add_option("--budget", options.solve.budget, "Seconds of search at most (default 60)")
        ->check(PositiveSeconds());
    solve->add_option("--jobs", options.solve.jobs, "Worker processes (default: one per core)")
        ->check(WholeFrom(1));
    solve->add_option("--out", options.solve.outPath,
                      "Where to write the solution (default data/solutions/<Chapter>/<N>.json)"
                      "; with --survey, the survey's JSON");
    solve->add_flag("--survey", options.solve.survey,
                    "Play a grid of first flicks and report each star count's share and windows");
    solve
        ->add_option("--directions-step", options.solve.directionsStep,
                     "The survey's step of direction, degrees (default 1.5)")
        ->check(StepUpTo(360));
    solve
        ->add_option("--pulls-step", options.solve.pullsStep,
                     "The survey's step of pull, reference pixels (default 32)")
        ->check(StepUpTo(800));
    solve->add_option("--picture", options.solve.picturePath,
                      "With --survey: the grid as a PNG, direction across and pull up");
    // CLI11 calls this after reading the options and checking the required ones, so `solveLevel`
    // holds a value by the time it is dereferenced.
    solve->callback([&options, &solveLevel] {
        options.command = Command::Solve;
        options.solve.level = *solveLevel;
    });
    try {
        // A request for help also arrives as a ParseError; cli.exit prints the help or the fault
        // and returns 0 for the former.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 gives each kind of fault a code of its own (105, 109, ...): ours is one.
        return cli.exit(e) == 0 ? 0 : USAGE_ERROR;
    }
    return std::nullopt;
}

}  // namespace app
