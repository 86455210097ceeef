/*
 * Checks what the program refuses before and during a run: bad arguments, faulty input files and
 * scripts that cannot be played. Arguments go through ParseArgs, which gives exit status 2 for a
 * usage error or nullopt when the run may go on; the options it filled then go to app::Run, which
 * gives 1 when an input file fails. Input files are written to the temporary folder for the length
 * of a test. Messages are read from captured standard error for arguments and from the
 * process-wide log for runs, so the log is cleared before each run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/ParseArgs.h"

using testing::HasSubstr;

namespace {

using testing_support::ParseArgs;

// A file in the temporary folder, removed when the test ends.
class TempFile {
  public:
    // The path is fixed by the name alone, so two of these alive at once need different names.
    TempFile(const std::string& name, const std::string& text)
        : path_((std::filesystem::temp_directory_path() / name).string()) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the test opens the file.
        std::ofstream(path_) << text;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A value can be refused for its form (10x10junk), its range (directions step 361) or its company
// (--input with --replay). The value 1e39 fits a double but not a float, whose largest is about
// 3.4e38, and options.dt is checked as a float.
TEST(CommandLine, RefusesValuesThatWouldRunTheGameWrongly) {
    // Both files exist, so the case that gives --input together with --replay cannot be refused
    // merely for a missing file.
    const TempFile script("command-line-script.json", R"({"steps": []})");
    const TempFile recording("command-line-recording.json", R"({"frames": []})");
    const std::vector<std::vector<std::string>> cases = {
        {"--dt", "nan"},
        {"--dt", "inf"},
        {"--dt", "-0.1"},
        {"--dt", "abc"},
        {"--dt", "0.1s"},
        {"--dt", "1e39"},
        {"--size", "10x10junk"},
        {"--size", "10x10 "},
        {"--size", " 10x10"},
        {"--size", "+10x10"},
        {"--size", "10x"},
        {"--input", script.path(), "--replay", recording.path()},
        {"--data", "no-such-data-folder"},
        {"--frames", "-1"},
        {"--frames", "x"},
        {"--no-such-option"},
        {"solve", "Alpha/1", "--budget", "0"},
        {"solve", "Alpha/1", "--budget", "nan"},
        {"solve", "Alpha/1", "--budget", "inf"},
        {"solve", "Alpha/1", "--jobs", "0"},
        {"solve", "Alpha/1", "--stars", "4"},
        {"solve", "Alpha/1", "--survey", "--directions-step", "0"},
        {"solve", "Alpha/1", "--survey", "--directions-step", "361"},
        {"solve", "Alpha/1", "--survey", "--pulls-step", "nan"},
        {"solve", "Alpha/1", "--survey", "--pulls-step", "inf"},
        {"solve"},
    };
    for (const auto& args : cases) {
        // Fresh options for each case, so nothing a refused line had already stored reaches the
        // next one.
        app::Options options;
        // GoogleTest allows one capture of standard error at a time, so each one is ended by
        // GetCapturedStderr before the loop comes round.
        testing::internal::CaptureStderr();
        std::optional<int> exitCode = ParseArgs(args, options);
        const std::string message = testing::internal::GetCapturedStderr();
        const std::string shown = testing::PrintToString(args);
        EXPECT_EQ(exitCode, 2) << shown;  // every usage error, as the README says
        // What was wrong, in a line: not the limits of a double written out.
        EXPECT_LT(message.size(), 200u) << shown << ": " << message;
    }
}

// The message has to name the option, the values it takes and the text that was given. The
// comparison is by substring, so the parser may put other words around it.
TEST(CommandLine, NamesWhatANumberShouldHaveBeen) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"solve", "Alpha/1", "--budget", "0"},
         "--budget: expected a positive number of seconds, got 0"},
        {{"solve", "Alpha/1", "--budget", "nan"},
         "--budget: expected a positive number of seconds, got nan"},
        {{"solve", "Alpha/1", "--jobs", "0"}, "--jobs: expected a whole number from 1, got 0"},
        {{"--frames", "x"}, "--frames: expected a whole number from 0, got x"},
        {{"solve", "Alpha/1", "--survey", "--pulls-step", "-5"},
         "--pulls-step: expected a step above 0 and at most 800, got -5"},
    };
    for (const Case& c : cases) {
        app::Options options;
        testing::internal::CaptureStderr();
        // The exit status is left aside here, as the refusals above already cover it; only the
        // wording counts.
        ParseArgs(c.args, options);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(c.message));
    }
}

// Guards against checks that are too strict: a directions step of 360 passes where 361 is refused,
// and a pulls step of 0.5 passes because it only has to be above 0.
TEST(CommandLine, AcceptsWhatTheRefusalsBorderOn) {
    app::Options options;
    EXPECT_EQ(
        ParseArgs({"--dt", "0.02", "--size", "10x20", "--data", FLICKBOARD_DATA_DIR}, options),
        std::nullopt);
    EXPECT_FLOAT_EQ(options.dt, 0.02f);
    EXPECT_EQ(options.width, 10);
    EXPECT_EQ(options.height, 20);

    app::Options survey;
    EXPECT_EQ(ParseArgs({"solve", "Beta/2", "--survey", "--directions-step", "360", "--pulls-step",
                         "0.5"},
                        survey),
              std::nullopt);
    EXPECT_TRUE(survey.solve.survey);
    EXPECT_FLOAT_EQ(survey.solve.directionsStep, 360.0f);
    EXPECT_FLOAT_EQ(survey.solve.pullsStep, 0.5f);
}

// Load must return null with exactly one error, placed where the parser stopped. For 1e400, beyond
// the largest double, that is the number's last character: it fills columns 21 to 25, so the fault
// is at 25.
TEST(InputFiles, SyntaxFaultsGiveTheLineAndColumn) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Recorded frames nested 200,000 deep once overflowed the stack as they were copied.
    const std::string deep(200'000, '[');
    // In the deep case 23 characters come before the brackets and three levels are already open
    // (object, list, step). The 998th bracket is therefore level 1001, the first past the limit,
    // and stands in column 23 + 998 = 1021.
    const Case cases[] = {
        {"{\"steps\": [\n  {\"wait\": 2},\n  {\"wait\" 2}\n]}", "line 3, column 11: invalid JSON"},
        {"{\"steps\": [{\"wait\": 1e400}]}", "line 1, column 25: invalid JSON: number overflow"},
        {"{\"steps\": [{\"touches\": " + deep + std::string(deep.size(), ']') + "}]}",
         "line 1, column 1021: values nest deeper than 1000 levels"},
    };
    for (const Case& c : cases) {
        const TempFile file("input-script-fault.json", c.text);
        engine::Scene scene;
        std::vector<engine::DataError> errors;
        // The deep text runs to some 400,000 characters, so a failure shows just the start of it.
        const std::string shown = c.text.substr(0, 40);
        EXPECT_EQ(app::InputScript::Load(file.path(), scene, errors), nullptr) << shown;
        // Fatal, because front() on an empty list would be undefined behaviour.
        ASSERT_EQ(errors.size(), 1u) << shown;
        EXPECT_EQ(errors.front().file, file.path());
        EXPECT_THAT(errors.front().ToString(), HasSubstr(c.error)) << shown;
    }
}

TEST(InputFiles, AReplayWithANumberOutOfRangeFailsTheRunWithItsPosition) {
    const TempFile replay("replay-out-of-range.json", "{\"frames\": [{\"dt\": 1e400}]}");
    app::Options options;
    // The arguments themselves are fine, so parsing lets the run go on; the bad number comes to
    // light only in Run, hence status 1 below and not 2.
    ASSERT_EQ(ParseArgs({"--headless", "--replay", replay.path()}, options), std::nullopt);
    engine::Log::SetEcho(false);
    // The log outlives each test, so an older line could otherwise satisfy the search below.
    engine::Log::Clear();
    EXPECT_EQ(app::Run(options), 1);
    engine::Log::SetEcho(true);
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Error,
        replay.path() + ": line 1, column 24: invalid JSON: number overflow parsing '1e400'"));
}

}  // namespace

namespace {

// Runs the game headless with `args`; returns its exit status with the log kept for the test.
int RunQuietly(std::vector<std::string> args) {
    app::Options options;
    // The list was taken by value, so putting the flag in front leaves the caller's arguments as
    // they were.
    args.insert(args.begin(), "--headless");
    EXPECT_EQ(ParseArgs(args, options), std::nullopt);
    engine::Log::SetEcho(false);
    // Cleared before the run and not after it, so that callers can search what this run logged.
    engine::Log::Clear();
    int status = app::Run(options);
    engine::Log::SetEcho(true);
    return status;
}

// These sizes are valid JSON numbers, so the parser lets them by and the range check has to catch
// them: 1e10 is above 65536, while -3 and 0 are below 1. One bad side is enough, as each pair has
// a good one too.
TEST(InputFiles, AReplayWithAScreenSizeNoScreenHasFailsTheRun) {
    for (const char* size : {"[1e10, 960]", "[540, -3]", "[0, 960]"}) {
        const TempFile replay("replay-size.json",
                              std::string(R"({"frames": [{"dt": 0.02, "size": )") + size + "}]}");
        EXPECT_EQ(RunQuietly({"--replay", replay.path()}), 1) << size;
        // The fault is in a value and not in the syntax, so it is placed by its path in the
        // document, /frames/0/size, instead of by line and column.
        EXPECT_TRUE(engine::Log::Contains(
            engine::LogLevel::Error,
            replay.path() +
                ": /frames/0/size: a recorded screen size is two numbers from 1 to 65536"))
            << size;
    }
}

// The script is well formed and names a button the scene lacks. The run must end with status 1 and
// not pass over the press, or a script gone stale would seem to succeed.
TEST(InputFiles, AScriptThatPressesAMissingButtonFailsTheRun) {
    const TempFile script("press-missing.json",
                          R"({"steps": [{"wait": 2}, {"press": "Nowhere/Button"}, {"wait": 2}]})");
    EXPECT_EQ(RunQuietly({"--scene", "data/scenes/empty.json", "--input", script.path()}), 1);
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Error, "input script: no interface element \"Nowhere/Button\" to press"));
}

}  // namespace
