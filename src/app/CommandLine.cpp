#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

// A whole positive decimal number and nothing else: no sign, spaces or trailing characters.
bool ReadPixels(std::string_view text, int& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && out > 0;
}

bool ReadSize(const std::string& size, int& width, int& height) {
    std::size_t x = size.find('x');
    return x != std::string::npos && ReadPixels(std::string_view(size).substr(0, x), width) &&
           ReadPixels(std::string_view(size).substr(x + 1), height);
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli{"Flickboard: flick the carrom across the board."};
    cli.add_option("--scene", options.scene, "Scene file to play (a path or a name under data/)");
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed time step");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--dt", options.dt, "Seconds per frame when headless (default 1/60)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // NaN passes a "greater than zero" test, and would freeze game time.
                char* end = nullptr;
                float dt = std::strtof(text.c_str(), &end);
                bool whole = end != text.c_str() && *end == '\0';
                return whole && std::isfinite(dt) && dt > 0
                           ? ""
                           : "expected a positive number of seconds, got " + text;
            },
            "POSITIVE"));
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
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace app
