// Levels named on the command line (--level, solve): CHAPTER/N with a chapter's name, N from 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

TEST(LevelId, ReadsChapterAndNumber) {
    struct Case {
        std::string text;
        bool ok;
        Chapter chapter;
        int number;
    };
    // The refused texts cover numbers below 1, a chapter in the wrong case, a name that is no
    // chapter, a missing slash or number, and stray characters after or before the number.
    // Theta/12 checks that more than one digit is read.
    const std::vector<Case> cases = {
        {"Alpha/1", true, Chapter::Alpha, 1},
        {"Theta/12", true, Chapter::Theta, 12},
        {"Beta/0", false, {}, 0},
        {"Beta/-1", false, {}, 0},
        {"beta/1", false, {}, 0},
        {"Iota/1", false, {}, 0},
        {"Alpha", false, {}, 0},
        {"Alpha/", false, {}, 0},
        {"Alpha/1x", false, {}, 0},
        {"Alpha/ 1", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto id = app::ParseLevelId(c.text);
        // Must be fatal: on an accepted text that came back empty, the checks below would
        // dereference an empty optional.
        ASSERT_EQ(id.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(id->chapter, c.chapter);
            EXPECT_EQ(id->number, c.number);
            // The name has to give back exactly the text it was read from, so an id can be written
            // out and parsed again.
            EXPECT_EQ(id->Name(), c.text);
        }
    }
}

// Calls the parser the way main would, with the program's name as argv[0]. The pointers are
// collected after the insert, which may move the strings. -1 stands for "no exit status", meaning
// the command line was accepted and the program would carry on.
int Parse(std::vector<std::string> args, app::Options& options) {
    args.insert(args.begin(), "flickboard");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    auto code = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
    return code.value_or(-1);
}

// Each command line gets fresh Options, so nothing set by an earlier one can satisfy a later
// check.
TEST(LevelId, TheCommandsTakeTheirOptions) {
    app::Options play;
    EXPECT_EQ(Parse({"--level", "Gamma/2", "--dev", "--headless"}, play), -1);
    EXPECT_EQ(play.command, app::Command::Play);
    EXPECT_EQ(play.level->Name(), "Gamma/2");
    EXPECT_TRUE(play.dev);

    app::Options solve;
    EXPECT_EQ(Parse({"solve", "Beta/3", "--stars", "2", "--budget", "30", "--jobs", "2", "--out",
                     "x.json"},
                    solve),
              -1);
    EXPECT_EQ(solve.command, app::Command::Solve);
    EXPECT_EQ(solve.solve.level.Name(), "Beta/3");
    EXPECT_EQ(solve.solve.stars, 2);
    EXPECT_EQ(solve.solve.budget, 30.0);
    EXPECT_EQ(solve.solve.jobs, 2);
    EXPECT_EQ(solve.solve.outPath, "x.json");

    app::Options lint;
    EXPECT_EQ(Parse({"lint", "a.json", "b.json"}, lint), -1);
    EXPECT_EQ(lint.command, app::Command::Lint);
    EXPECT_EQ(lint.lintFiles, (std::vector<std::string>{"a.json", "b.json"}));

    // Level number 0, solve without its level, a goal of 4 stars and an unknown chapter must each
    // end in an exit status; which status is left open.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--level", "Alpha/0"},
                                         {"solve"},
                                         {"solve", "Alpha/1", "--stars", "4"},
                                         {"solve", "Nowhere/1"}}) {
        app::Options options;
        // Keeps the parser's complaints out of the test output. The capture has to be ended in
        // each round, as gtest allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        EXPECT_NE(Parse(bad, options), -1) << bad.front();
        testing::internal::GetCapturedStderr();
    }
}

}  // namespace
